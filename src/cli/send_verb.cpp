/*
 * Runs the send verb. It checks the options, opens the melody as the editor's Open does with
 * messages going to the console, and prepares the signal with SignalTransfer::write. It then warns
 * about the output route and plays the signal, recording it when --verify asks. KeepingRecorder
 * wraps the sound server's recorder so that the recording it handed to the transfer can later be
 * written as a WAV file. Each stage ends the verb with its own exit status, and the verdict is
 * printed as one line of fixed words for scripts.
 */
#include "cli/console.h"
#include "cli/console_messages.h"
#include "cli/console_transfer.h"
#include "cli/melody_input.h"
#include "cli/verbs.h"
#include "codecs/files/write_error.h"
#include "codecs/transfer/wave_file.h"
#include "core/activity.h"
#include "core/message_catalogue.h"
#include "core/transfer/signal_transfer.h"
#include "sound/pulse_line_recorder.h"
#include "sound/pulse_route_check.h"
#include "sound/pulse_wave_player.h"

#include <QCommandLineParser>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace tw::cli {
namespace {

// These are the send verb's options after checking; source keeps its default value unless --source
// names one.
struct SendArguments {
    QString path;
    bool strict = false;
    bool verify = false;
    ListenSource source;
    QString keepRecording; //!< empty for none
};

std::expected<SendArguments, QString> sendArguments(const VerbArguments& args)
{
    const QCommandLineParser& options = args.options;
    const QString verify = QStringLiteral("verify");
    const QString source = QStringLiteral("source");
    const QString keep = QStringLiteral("keep-recording");
    SendArguments parsed{args.operands[0],
                         options.isSet(QStringLiteral("strict")),
                         options.isSet(verify),
                         {},
                         options.value(keep)};
    // Either option without --verify is a usage error, raised before any file is opened; for
    // example, "send a.tun --source x" is refused here.
    if (!parsed.verify && (options.isSet(source) || options.isSet(keep)))
        return std::unexpected(QStringLiteral("--source and --keep-recording go with --verify"));
    // A named source is recorded as an input.
    if (options.isSet(source))
        parsed.source = {ListenSource::Kind::Input, options.value(source)};
    return parsed;
}

//! The recorder of the sound server, keeping a copy of what it recorded for the file.
class KeepingRecorder final : public LineRecorderPort {
public:
    std::expected<void, std::optional<ServerFault>> start(const ListenSource& source) override
    {
        return recorder_.start(source);
    }
    // The result is kept before it is passed on, so the same recording can still be written after
    // play returns; each stop replaces it.
    std::optional<LineRecording> stop() override
    {
        kept_ = recorder_.stop();
        return kept_;
    }
    const std::optional<LineRecording>& kept() const { return kept_; }

private:
    PulseLineRecorder recorder_;
    std::optional<LineRecording> kept_;
};

//! A recording as 16-bit mono PCM, which `decode` reads back.
std::expected<void, QString> writeRecording(const QString& path, const Recording& recording)
{
    return writeOutput(path, [&](QIODevice& device) -> std::expected<void, WriteError> {
        // The file is mono with 16 bits per sample, so each sample takes 2 bytes and riffSize adds
        // the 36 header bytes that follow the size field. For example, 1000 samples give dataSize
        // 2000 and riffSize 2036.
        WaveHeader header = MakeWaveHeader(quint32(recording.sampleRate), 1, 16);
        header.dataSize = quint32(recording.samples.size() * 2);
        header.riffSize = 36 + header.dataSize;
        QByteArray bytes = waveHeaderBytes(header);
        bytes.reserve(bytes.size() + qsizetype(header.dataSize));
        for (const float sample : recording.samples) {
            // Each sample is clamped to [-1, 1], scaled to ±32767, rounded and stored
            // little-endian. For example, 0.5 gives 16384 (16383.5 rounded away from zero), and
            // 1.5 is clamped to 32767.
            const auto value = qToLittleEndian(qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
            bytes.append(reinterpret_cast<const char*>(&value), 2);
        }
        return writeAll(device, bytes);
    });
}

//! The verdict's kind as scripts read it.
const char* outcomeWord(SendOutcome outcome)
{
    // Each outcome has one stable word; a value outside the switch gives an empty string.
    switch (outcome) {
    case SendOutcome::AllArrived:
        return "all-arrived";
    case SendOutcome::NothingHeard:
        return "nothing-heard";
    case SendOutcome::TooQuiet:
        return "too-quiet";
    case SendOutcome::Clipped:
        return "clipped";
    case SendOutcome::BrokeOff:
        return "broke-off";
    case SendOutcome::RowsDiffer:
        return "rows-differ";
    case SendOutcome::TempoDiffers:
        return "tempo-differs";
    case SendOutcome::Unusable:
        return "no-usable-recording";
    }
    return "";
}

QString verdictLine(const SendVerdict& verdict)
{
    const SendFigures& figures = verdict.figures;
    QString line = QStringLiteral("verified: %1").arg(QLatin1String(outcomeWord(verdict.outcome)));
    // Such a recording has no level and no rows to count.
    if (verdict.outcome == SendOutcome::Unusable)
        return line
            + QStringLiteral(
                   ", the recording holds no sound (samples that are no numbers or far past full scale)");
    // Only these two outcomes say where the rows stopped; afterRows places the break past the last
    // row instead of at verdict.row.
    if (verdict.outcome == SendOutcome::BrokeOff || verdict.outcome == SendOutcome::RowsDiffer)
        line += verdict.afterRows ? QStringLiteral(" after the last row")
                                  : QStringLiteral(" at row %1").arg(verdict.row);
    line += QStringLiteral(", %1 of %2 rows heard, peak ").arg(figures.rowsHeard).arg(figures.rowsSent);
    // A peak that is not finite, such as minus infinity, prints as silence.
    line += std::isfinite(figures.peakDbfs) ? QStringLiteral("%1 dBFS").arg(figures.peakDbfs, 0, 'f', 1)
                                            : QStringLiteral("silence");
    // The carrier error is printed only when it was measured. Zero and positive values get an
    // explicit plus sign, while negative ones carry their own minus.
    if (figures.carrierErrorPercent)
        line += QStringLiteral(", carrier %1%2 %")
                    .arg(QLatin1String(*figures.carrierErrorPercent >= 0 ? "+" : ""))
                    .arg(*figures.carrierErrorPercent, 0, 'f', 2);
    return line;
}

} // namespace

int sendMelody(const VerbArguments& args)
{
    const auto parsed = sendArguments(args);
    if (!parsed)
        return usageError(parsed.error(), QStringLiteral("send"));

    // Sending plays no notes: no synthesizer is started for it.
    ConsoleMessages messages;
    const auto melody = openAsEditor(parsed->path, messages);
    if (!melody)
        return kUsageOrFileError;
    // The signal plays through the sound server's wave player; messages, transfer and recorder are
    // handed to SignalTransfer as its ports.
    ConsoleTransfer transfer(std::make_unique<PulseWavePlayer>());
    KeepingRecorder recorder;
    Activity activity;
    SignalTransfer send(activity, {messages, transfer, recorder});
    // write prepares the signal from the rows and the tempo's item data. Refusals of the data end
    // with kCannotProcess, temp-folder and write failures end with kUsageOrFileError, and only
    // Ready goes on.
    switch (send.write(melody->rows, tempoItemOf(*melody).itemData)) {
    case SignalTransfer::Written::NoRows:
    case SignalTransfer::Written::InvalidData:
        return kCannotProcess;
    case SignalTransfer::Written::NoTempFolder:
    case SignalTransfer::Written::Unwritable:
        return kUsageOrFileError;
    case SignalTransfer::Written::Ready:
        break;
    }
    // The window's word before its confirmation, as a warning before the signal starts:
    // running the verb was the user's yes to both, unless --strict makes a warning the end.
    if (const auto concern = msg::routeConcern(PulseRouteCheck().defaultOutput())) {
        messages.show({*concern, MessageIcon::Warning});
        if (parsed->strict) {
            printMessage(QStringLiteral("not sent: --strict ends the send at a warning"));
            return kWarned;
        }
    }
    // Running the verb was the user's yes to the window's confirmation.
    const auto played = send.play(parsed->verify ? parsed->source
                                                 : ListenSource{ListenSource::Kind::Off, {}});
    // Without --verify the play gets an Off source and nothing is recorded. A signal that never
    // sounded ends with kNoSoundOutput either way.
    if (!played.sounded)
        return kNoSoundOutput;
    if (!parsed->verify)
        return kSuccess;

    // A recording asked for and not written fails the verb, after its verdict is told.
    bool kept = true;
    // The file is written only when a path was named and the recorder returned a recording. A
    // failed write prints its error, and the verb then ends with kUsageOrFileError once the
    // verdict is told.
    if (!parsed->keepRecording.isEmpty() && recorder.kept()) {
        const auto written = writeRecording(parsed->keepRecording, recorder.kept()->recording);
        if (!written)
            printMessage(written.error());
        kept = written.has_value();
    }
    const auto& verdict = played.verdict;
    // Without a verdict there was no recording; the message names the --source input if one was
    // given, and otherwise the output.
    if (!verdict) {
        printMessage(QStringLiteral("not verified: the sound server could not record %1")
                         .arg(parsed->source.kind == ListenSource::Kind::Input
                                  ? parsed->source.name
                                  : QStringLiteral("the output")));
        return kNotArrived;
    }
    printLine(verdictLine(*verdict));
    // A verdict that is not all-arrived outweighs a failed recording write: kNotArrived wins over
    // kUsageOrFileError.
    if (verdict->outcome != SendOutcome::AllArrived)
        return kNotArrived;
    return kept ? kSuccess : kUsageOrFileError;
}

} // namespace tw::cli

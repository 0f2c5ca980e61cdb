#include "cli/console.h"
#include "cli/melody_input.h"
#include "cli/verbs.h"
#include "codecs/files/melody_file.h"
#include "codecs/midi/midi_file_writer.h"
#include "codecs/musicxml/musicxml_writer.h"
#include "codecs/transfer/wave_file.h"
#include "core/message_catalogue.h"
#include "engraving/paint/score_painter.h"

#include <QGuiApplication>

namespace tw::cli {
namespace {

int writeMelody(const OpenedMelody& melody, const QString& out)
{
    // As the title box tells it before the editor's save writes "?" for them.
    if (melody.titleNeedsReplacing)
        printMessage(msg::kTitleCharacters);
    const auto written = writeOutput(out, [&](QIODevice& device) {
        return writeMelodyFile(device, melody.title.value_or(msg::kUntitled), text(tempoItemOf(melody).text),
                               melody.rows);
    });
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    return kSuccess;
}

// What sending the melody would play, in the order the send command checks it.
int writeTransfer(const OpenedMelody& melody, const QString& out)
{
    if (exceedsSendLimit(qsizetype(melody.rows.size())))
        printMessage(msg::kSendRowLimit);
    const auto table = EncodeMelody(melody.rows);
    if (!table) {
        printMessage(msg::kInvalidData);
        return kCannotProcess;
    }
    const auto written = writeOutput(out, [&](QIODevice& device) {
        return writeTransferWave(device, *table, tempoItemOf(melody).itemData);
    });
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    printLine(QStringLiteral("row frames: %1").arg(table->SendRowCount));
    return kSuccess;
}

// What the player plays, in the tone the editor starts with.
int writeMidi(const OpenedMelody& melody, const QString& out)
{
    const auto written = writeOutput(out, [&](QIODevice& device) {
        return writeMidiFile(device, melody.title.value_or(msg::kUntitled), tempoItemOf(melody).bpm,
                             TonePrograms[0], melody.rows);
    });
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    return kSuccess;
}

// The score a notation program opens: the bars, the title and the tempo as chosen.
int writeScore(const OpenedMelody& melody, const QString& out)
{
    const auto written = writeOutput(out, [&](QIODevice& device) {
        return writeMusicXml(device, melody.title.value_or(msg::kUntitled), tempoItemOf(melody).bpm,
                             melody.rows);
    });
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    return kSuccess;
}

// The printed score as a PDF, the same the editor writes. Drawing needs Qt Gui's application,
// on the offscreen platform: no window is shown, and none is needed to make a PDF without a display.
int writePdf(const OpenedMelody& melody, const QString& out)
{
    static int argc = 3;
    static char program[] = "tunewright-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, platformOption, platform, nullptr};
    // Starting the platform looks for a runtime folder, which a script run by cron or over ssh
    // lacks, and says so; that line tells nothing of the PDF, so the start is kept quiet.
    const QtMessageHandler handler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(handler);
    const engraving::ScoreLayout score = engraving::layoutScore(melody.title.value_or(msg::kUntitled),
                                                                tempoItemOf(melody).bpm, melody.rows);
    const auto written = writeOutput(
        out, [&](QIODevice& device) { return engraving::writeScorePdf(device, score); });
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    return kSuccess;
}

} // namespace

int convertMelody(const VerbArguments& args)
{
    const QString& in = args.operands[0];
    const QString& out = args.operands[1];
    const bool toMelody = out.endsWith(QStringLiteral(".tun"), Qt::CaseInsensitive);
    const bool toTransfer = out.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
    const bool toMidi = out.endsWith(QStringLiteral(".mid"), Qt::CaseInsensitive);
    const bool toScore = out.endsWith(QStringLiteral(".musicxml"), Qt::CaseInsensitive);
    const bool toPdf = out.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!toMelody && !toTransfer && !toMidi && !toScore && !toPdf) {
        printMessage(
            QStringLiteral("%1: the output must end in .tun (a melody file), .wav (the transfer "
                           "audio), .mid (a MIDI file), .musicxml (a score) or .pdf (a printed score)")
                .arg(out));
        return kUsageOrFileError;
    }
    const auto melody = readMelodyInput(in);
    if (!melody) {
        printMessage(melody.error());
        return kUsageOrFileError;
    }
    // The open's warnings tell what did not come across; its plain confirmation tells nothing.
    for (const Message& message : melody->whileReading)
        printMessage(message.text);
    if (const auto& invalidLines = melody->invalidLines)
        printMessage(invalidLines->text);
    // The editor saves and sends nothing without rows.
    if (melody->rows.empty()) {
        printMessage(msg::kNoData);
        return kCannotProcess;
    }
    if (toMidi)
        return writeMidi(*melody, out);
    if (toScore)
        return writeScore(*melody, out);
    if (toPdf)
        return writePdf(*melody, out);
    return toMelody ? writeMelody(*melody, out) : writeTransfer(*melody, out);
}

} // namespace tw::cli

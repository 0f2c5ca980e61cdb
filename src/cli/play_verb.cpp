#include "cli/console.h"
#include "cli/console_messages.h"
#include "cli/interrupt_watch.h"
#include "cli/melody_input.h"
#include "cli/progress_line.h"
#include "cli/verbs.h"
#include "codecs/score/row_text.h"
#include "codecs/score/row_timing.h"
#include "core/event_loop_clock.h"
#include "core/message_catalogue.h"
#include "core/playback/chip_voice.h"
#include "core/playback/playing_loop.h"
#include "sound/fluidsynth_midi_out.h"
#include "sound/output_keeper.h"

#include <QCommandLineParser>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace tw::cli {
namespace {

using std::chrono::milliseconds;

//! A plain word for each entry of the Tone menu (ToneNames), that a script can type
//! anywhere; the position is the entry's number.
constexpr std::array<std::u16string_view, ToneNames.size()> kToneWords{u"beep",   u"musicbox", u"piano",
                                                                       u"guitar", u"trumpet",  u"organ"};

// The synthesizer sounds each message of a melody up to two of its long periods (170 ms)
// after it was sent, behind the sound held ahead for it, and a note fades after its end:
// the output stays open that long, so the last note is heard to its end.
constexpr milliseconds kLastNoteTail{450};
constexpr milliseconds kRedrawInterval{100};
//! How often the output is looked at while the melody plays.
constexpr milliseconds kWatchInterval{250};

//! The Tone menu's entry a --tone option names (nothing without one), or what is wrong.
std::expected<std::optional<int>, QString> toneEntry(const QCommandLineParser& options)
{
    if (!options.isSet(QStringLiteral("tone")))
        return std::nullopt;
    const QString name = options.value(QStringLiteral("tone"));
    for (std::size_t i = 0; i < ToneNames.size(); ++i)
        if (name == QString::fromUtf8(ToneNames.sources[i]) || name == ToneNames[i].translated()
            || name.compare(QStringView(kToneWords[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    QStringList words;
    for (std::u16string_view word : kToneWords)
        words << QString::fromUtf16(word.data(), qsizetype(word.size()));
    return std::unexpected(QStringLiteral("--tone takes one of %1 or the Tone menu's names")
                               .arg(words.join(QStringLiteral(", "))));
}

//! How long the loop takes for the whole melody, by its own arithmetic.
milliseconds melodyLength(const Document& melody)
{
    std::int64_t sixteenths = 0;
    for (int row = 1; row < melody.EndRow; ++row)
        sixteenths += sixteenthsOf(melody.ScoreData[std::size_t(row)].code);
    return milliseconds(sixteenths * sixteenthMs(melody.Tempo));
}

//! The playing row as the score list shows it, with the time played and the melody's length:
//! drawn as each row that takes time comes up, and on a terminal also following the clock.
class PlayProgress {
public:
    PlayProgress(const Document& melody, const ClockPort& clock)
        : melody_(melody),
          clock_(clock),
          total_(melodyLength(melody)),
          start_(clock.now())
    {
        if (line_.onTerminal()) {
            QObject::connect(&redraw_, &QTimer::timeout, [this] { draw(); });
            redraw_.start(kRedrawInterval);
        }
    }

    ~PlayProgress()
    {
        redraw_.stop();
        line_.finish();
    }

    //! The row that plays; 0 before the first.
    int row() const { return row_; }

    //! An empty row passes without a wait, too fast to be seen: the line goes on to the next.
    void showRow(int row)
    {
        if (melody_.ScoreData[std::size_t(row)].isEmpty())
            return;
        row_ = row;
        draw();
    }

private:
    void draw()
    {
        if (row_ == 0)
            return;
        const auto elapsed = std::chrono::duration_cast<milliseconds>(clock_.now() - start_);
        const QString rowText = composeRowText(row_,
                                               fieldsForCode(melody_.ScoreData[std::size_t(row_)].code));
        line_.show(QStringLiteral("%1  %2 / %3")
                       .arg(rowText.trimmed(), minutesSeconds(elapsed), minutesSeconds(total_)));
    }

    const Document& melody_;
    const ClockPort& clock_;
    milliseconds total_;
    ClockPort::Time start_;
    int row_ = 0;
    ProgressLine line_;
    QTimer redraw_;
};

} // namespace

int playMelody(const VerbArguments& args)
{
    const QString& path = args.operands[0];
    const auto tone = toneEntry(args.options);
    if (!tone)
        return usageError(tone.error(), QStringLiteral("play"));

    // Opened before the melody is read, so a missing output is told in one line with the
    // synthesizer's own reason, not with the window's message box.
    FluidSynthMidiOut synth;
    ChipVoice voice(synth);
    if (!voice.open()) {
        printMessage(QStringLiteral("cannot play %1: %2").arg(path, synth.lastError()));
        return kNoSoundOutput;
    }
    ConsoleMessages messages;
    const auto opened = openAsEditor(path, messages);
    if (!opened)
        return kUsageOrFileError;
    if (*tone)
        voice.sendProgramChange(voice.ToneTable()[std::size_t(**tone)]);
    // Without rows the play button refuses with its own message.
    if (opened->rows.empty()) {
        messages.tell(msg::kNoData, MessageIcon::Critical);
        return kCannotProcess;
    }

    Document melody;
    opened->putRows(melody);
    melody.Tempo = tempoItemOf(*opened).bpm;
    EventLoopClock clock;
    PlayingLoop loop(voice, clock);
    bool interrupted = false;
    int lastRow = 0;
    {
        // A sound server that stalls or goes away is told as the window's note tells it, and
        // so is its return; a server that took its place plays the rest of the melody.
        OutputKeeper keeper(synth);
        QTimer looking;
        QObject::connect(&looking, &QTimer::timeout, [&] {
            switch (keeper.check()) {
            case OutputKeeper::Change::None:
                break;
            case OutputKeeper::Change::Lost:
                messages.tell(msg::soundLost());
                break;
            case OutputKeeper::Change::Back:
                messages.tell(msg::kSoundBack);
                break;
            }
        });
        looking.start(kWatchInterval);
        PlayProgress progress(melody, clock);
        // As a click on stop does, but silent at once: the row ends in silence. The chip
        // has one voice, so the row's note is the only one sounding.
        const InterruptWatch watch([&] {
            interrupted = true;
            if (progress.row() > 0)
                voice.noteOff(keyOf(melody.ScoreData[std::size_t(progress.row())].code));
            loop.requestStop();
        });
        lastRow = loop.play(melody, 1, [&](int row) { progress.showRow(row); });
    }
    if (interrupted)
        printMessage(QStringLiteral("stopped after row %1").arg(lastRow));
    else
        std::this_thread::sleep_for(kLastNoteTail);
    voice.close();
    return interrupted ? kInterrupted : kSuccess;
}

} // namespace tw::cli

#include "engine_bench.h"

#include "bench_melody.h"
#include "codecs/midi/midi_messages.h"
#include "core/editor/session.h"
#include "core/event_loop_clock.h"
#include "core/playback/chip_voice.h"
#include "core/playback/playing_loop.h"
#include "gui/main_window.h"
#include "gui/score_list_widget.h"
#include "load_generator.h"
#include "report.h"
#include "statistics.h"
#include "unattended_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <ctime>

namespace tw::bench {
namespace {

std::chrono::nanoseconds processCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

//! Each melody is played this often, so that the 99th percentile is not just the slowest row.
constexpr int kPlays = 3;

struct EngineRun {
    std::vector<double> rowErrorsMs; //!< of every row of every play
    int plays = 0;                   //!< plays whose messages fitted the rows
    double cpuPercent = 0;
};

//! Plays the melody in a shown main window whose MIDI output stamps every
//! message, `playing` doing the playing with the window and that output; measures
//! the rows and the CPU time.
template <typename Playing> EngineRun measure(const std::vector<RowCode>& rows, Playing playing)
{
    auto output = std::make_unique<StampingMidiOut>();
    StampingMidiOut& stamps = *output;
    gui::MainWindow::Services services;
    services.midi = std::move(output);
    services.messages = std::make_unique<UnattendedMessages>();
    gui::MainWindow window(std::move(services));
    window.load();
    window.show();
    loadMelody(window, rows);

    const std::vector<double> nominal = nominalRowMs(rows);
    EngineRun run;
    std::chrono::nanoseconds cpu{0};
    SteadyClock::duration wall{0};
    for (int play = 0; play < kPlays; ++play) {
        // A user looks at the window before pressing play: it has been painted.
        idle(kSettleMs);
        stamps.takeStamps();
        const auto cpuBefore = processCpuTime();
        const auto wallBefore = SteadyClock::now();
        playing(window, stamps);
        wall += SteadyClock::now() - wallBefore;
        cpu += processCpuTime() - cpuBefore;
        const auto rowMs = measuredRowMs(rows, stamps.takeStamps());
        if (!rowMs)
            continue;
        ++run.plays;
        for (std::size_t i = 0; i < nominal.size(); ++i)
            run.rowErrorsMs.push_back(std::abs((*rowMs)[i] - nominal[i]));
    }
    run.cpuPercent = 100.0 * inMs(cpu) / inMs(wall);
    return run;
}

//! The poll of the engine's wait with the sleep taken out: it asks the event
//! loop for pending events and reads the clock again at once. Like the player, it
//! selects each row in the list and sounds its key on the window's output.
void playBusyPolling(gui::MainWindow& window, MidiOutPort& output)
{
    const Document& document = window.session().document;
    QElapsedTimer clock;
    clock.start();
    for (int row = 1; row < document.EndRow; ++row) {
        const RowCode code = document.ScoreData[std::size_t(row)].code;
        window.widgets().lstScore->setCurrentRow(row - 1);
        const qint64 start = clock.nsecsElapsed();
        const int key = keyOf(code);
        if (isSoundingKey(key))
            output.shortMessage(noteOnMessage(key, kNoteOnBase));
        const qint64 end = start + qint64(sixteenthsOf(code)) * kSixteenthMs * 1'000'000;
        while (!(end < clock.nsecsElapsed()))
            QCoreApplication::processEvents();
        if (isSoundingKey(key))
            output.shortMessage(noteOffMessage(key));
    }
}

void printRun(const std::string& name, const EngineRun& run, bool withTargets)
{
    if (run.plays < kPlays)
        printNote(format("%s: %d of %d plays sent messages that did not fit the rows", name.c_str(),
                         kPlays - run.plays, kPlays));
    if (run.plays == 0)
        return;
    const std::vector<double>& errors = run.rowErrorsMs;
    const double p99 = percentile(errors, 0.99);
    const std::string rowFigures = format("median %.2f ms, p99 %.2f ms, max %.2f ms", median(errors), p99,
                                          maximum(errors));
    const std::string cpuFigures = format("%.1f %% of one core", run.cpuPercent);
    if (withTargets) {
        printTarget("row length error, " + name, rowFigures, "p99 <= 2 ms", p99 <= 2.0);
        printTarget("CPU while playing, " + name, cpuFigures, "< 3 %", run.cpuPercent < 3.0);
    } else {
        printFigure("row length error, " + name, rowFigures);
        printFigure("CPU while playing, " + name, cpuFigures);
    }
}

//! How much later than the sum of its rows' lengths the melody ended; nothing when the
//! voice did not open.
std::optional<double> overAtTheEndMs(const Document& melody, double nominalMs)
{
    StampingMidiOut output;
    ChipVoice voice(output);
    if (!voice.open())
        return std::nullopt;
    EventLoopClock clock;
    PlayingLoop loop(voice, clock);
    const auto start = SteadyClock::now();
    loop.play(melody, 1, [](int) {});
    return inMs(SteadyClock::now() - start) - nominalMs;
}

//! The longest melody a score holds, of the shortest rows, on a quiet machine and with both
//! cores busy: what every row runs over adds up.
void benchLongMelody()
{
    constexpr int kRows = kScoreSize - 2;
    constexpr int kTempo = 180;
    Document melody;
    for (int row = 1; row <= kRows; ++row)
        melody.ScoreData[std::size_t(row)] = Row{row % 4 == 0 ? restCode(0) : noteCode(12 + row % 4, 0)};
    melody.EndRow = kRows + 1;
    melody.Tempo = kTempo;
    double nominalMs = 0;
    for (int row = 1; row <= kRows; ++row)
        nominalMs += sixteenthsOf(melody.ScoreData[std::size_t(row)].code) * sixteenthMs(kTempo);

    const std::optional<double> quiet = overAtTheEndMs(melody, nominalMs);
    std::optional<double> loaded;
    QString noLoad;
    {
        const LoadGenerator load;
        if (load.running())
            loaded = overAtTheEndMs(melody, nominalMs);
        else
            noLoad = load.whyNot();
    }
    const std::string label = format("end of %d rows at %d (%.1f s) against the sum of their lengths", kRows,
                                     kTempo, nominalMs / 1000);
    const auto report = [&label](const std::string& load, const std::optional<double>& overMs) {
        if (overMs)
            printTarget(label + ", " + load, format("%+.2f ms", *overMs), "within 5 ms",
                        std::abs(*overMs) <= 5.0);
        else
            printNote("long melody, " + load + ": skipped: the voice did not open");
    };
    report("quiet", quiet);
    if (noLoad.isEmpty())
        report("both cores busy", loaded);
    else
        printNote("long melody, both cores busy: skipped: " + noLoad.toStdString());
}

} // namespace

void benchEngine()
{
    const std::vector<RowCode> rows = benchMelody();
    double totalMs = 0;
    for (double ms : nominalRowMs(rows))
        totalMs += ms;
    printHeading(format("Engine: %zu rows at tempo 180 (%.1f s), played %d times into a recording output, "
                        "offscreen window",
                        rows.size(), totalMs / 1000, kPlays));
    printRun("real engine", measure(rows, [](gui::MainWindow& window, MidiOutPort&) { play(window); }), true);
    printRun("busy polling", measure(rows, playBusyPolling), false);
    printNote(
        "a row ends at the first poll at which more than its length has passed, on a clock of microseconds");
    benchLongMelody();
}

} // namespace tw::bench

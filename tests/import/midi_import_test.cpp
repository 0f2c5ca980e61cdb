// MIDI files written by csvmidi, imported: the line chosen, the rows, the tempo and the report.

#include "csvmidi.h"
#include "import/melody_import.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::csvMidi;

// A track's records: Start_track, the events ("time, Note_on_c, ..."), End_track at `end`.
QString track(int number, const QStringList& events, int end)
{
    // Every record starts with the track number, and Start_track sits at tick 0. The events are
    // copied in the order given, so callers pass them already sorted, as notes() does.
    QString records = QStringLiteral("%1, 0, Start_track\n").arg(number);
    for (const QString& event : events)
        records += QStringLiteral("%1, %2\n").arg(number).arg(event);
    // End_track closes the track at tick `end`. The cases set it at or after the last event's
    // tick, and at 0 for a track holding only meta events.
    return records + QStringLiteral("%1, %2, End_track\n").arg(number).arg(end);
}

// A note on channel `channel` (0 is MIDI channel 1) from tick `on` to tick `off`.
QStringList note(int channel, int key, int on, int off)
{
    // The note sounds with velocity 100 and is released with velocity 0. `on` and `off` are ticks,
    // so at 480 ticks a quarter, note(0, 60, 0, 480) is a quarter note middle C.
    return {QStringLiteral("%1, Note_on_c, %2, %3, 100").arg(on).arg(channel).arg(key),
            QStringLiteral("%1, Note_off_c, %2, %3, 0").arg(off).arg(channel).arg(key)};
}

// Events in time order, as a track must list them.
QStringList sorted(QStringList events)
{
    // Sorts on the first comma-separated field, the tick. The sort is stable, so events at the
    // same tick keep their given order. For note(0, 60, 0, 480) followed by note(0, 62, 480, 720),
    // the off at 480 stays ahead of the on at 480.
    std::ranges::stable_sort(events, {}, [](const QString& e) { return e.section(u',', 0, 0).toInt(); });
    return events;
}

// Joins the events of several notes and orders them by tick, so overlapping notes interleave as
// one track lists them.
QStringList notes(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList& part : parts)
        all += part;
    return sorted(all);
}

// A tempo of 500000 microseconds a quarter, which is 120 beats per minute, set at tick 0.
const QString kTempo120 = QStringLiteral("0, Tempo, 500000");

// One file to import and what it should give. An empty `track` lets the importer pick the line.
// The rows, the tempo and the report are those of the fitting, and the last four fields are the
// facts the MIDI source reports.
struct ImportCase {
    const char* name;
    QString header;
    QString records;
    std::optional<int> track;
    std::vector<RowCode> rows;
    int tempo;
    ValueFactor factor;
    FittingReport report; // tempo, factor, the source's tempos, rows and timing error are checked apart
    // As the cases give it, this holds the track, the channel counted from 1, and the number of
    // distinct note start ticks. The chords' track in the third case is {3, 2, 1}, since its three
    // notes start together.
    MidiVoice chosen;
    // Notes on channel 10 (channel field 9) that were not taken. The four-track case has four of
    // them.
    int drumNotes;
    // Notes left out under a higher one. In the overlaps case the three-note chord leaves two, and
    // the 65 under the held 69 leaves one more, so 3.
    int notesBeneath;
    // Tempo events after the first. The tempo change case adds one at tick 960, so it expects 1.
    int tempoChanges;
};

// Each case is written out as a real MIDI file by csvmidi, imported with the case's track choice,
// and checked on its rows, tempo, report and source facts. SCOPED_TRACE names the failing case.
TEST(MidiImport, FitsTheChosenLine)
{
    // 480 ticks a quarter: at 120 beats per minute a sixteenth is 120 ticks, 125 ms.
    const ImportCase cases[] = {
        {"format 0 with running status: C quarter, D and E eighths, a quarter rest, G half",
         QStringLiteral("0, 1, 480"),
         track(1,
               QStringList{kTempo120, QStringLiteral("0, Time_signature, 3, 2, 24, 8")}
                   + notes({note(0, 60, 0, 480), note(0, 62, 480, 720), note(0, 64, 720, 960),
                            note(0, 67, 1440, 2400)}),
               2400),
         {},
         {123, 141, 161, 992, 195},
         120,
         {1, 1},
         {.octaveShift = 1},
         {1, 1, 4},
         0,
         0,
         0},
        {"format 1: the tempo track, a melody, chords on channel 2 and drums: the melody has most note starts",
         QStringLiteral("1, 4, 480"),
         track(1, {kTempo120}, 0)
             + track(2, notes({note(0, 72, 0, 240), note(0, 74, 240, 480), note(0, 76, 480, 960)}), 960)
             + track(3,
                     notes({note(1, 48, 0, 480), note(1, 52, 0, 480), note(1, 55, 0, 480),
                            note(1, 48, 480, 960), note(1, 52, 480, 960), note(1, 55, 480, 960)}),
                     960)
             + track(4,
                     notes({note(9, 36, 0, 60), note(9, 38, 240, 300), note(9, 36, 480, 540),
                            note(9, 38, 720, 780)}),
                     960),
         {},
         {121, 141, 163},
         120,
         {1, 1},
         {},
         {2, 1, 3},
         4,
         0,
         0},
        {"format 1 with the chords' track picked: the highest of each chord",
         QStringLiteral("1, 3, 480"),
         track(1, {kTempo120}, 0)
             + track(2, notes({note(0, 72, 0, 240), note(0, 74, 240, 480), note(0, 76, 480, 960)}), 960)
             + track(3, notes({note(1, 48, 0, 960), note(1, 52, 0, 960), note(1, 55, 0, 960)}), 960),
         3,
         {75},
         120,
         {1, 1},
         {.octaveShift = 1},
         {3, 2, 1},
         0,
         2,
         0},
        {"overlaps: the top of a chord, a lower note under a held one left out, a legato step down",
         QStringLiteral("0, 1, 480"),
         track(1,
               QStringList{kTempo120}
                   + notes({note(0, 60, 0, 480), note(0, 64, 0, 480), note(0, 67, 0, 480),
                            note(0, 69, 480, 1440), note(0, 65, 720, 960), note(0, 64, 1440, 1930),
                            note(0, 62, 1920, 2400)}),
               2400),
         {},
         {193, 215, 163, 143},
         120,
         {1, 1},
         {.octaveShift = 1},
         {1, 1, 5},
         0,
         3,
         0},
        {"a tempo change: two quarters at 120 (a second), two at 60 (two seconds): a pace of 76 plays "
         "at 150 in halves",
         QStringLiteral("0, 1, 480"),
         track(1,
               sorted(QStringList{kTempo120, QStringLiteral("960, Tempo, 1000000")}
                      + notes({note(0, 72, 0, 480), note(0, 72, 480, 960), note(0, 72, 960, 1440),
                               note(0, 72, 1440, 1920)})),
               1920),
         {},
         {125, 125, 125, 125},
         150,
         {2, 1},
         {},
         {1, 1, 4},
         0,
         0,
         1},
        {"notes off the keyboard: the low ones move up as a whole, the one high note by itself",
         QStringLiteral("0, 1, 480"),
         track(1,
               QStringList{kTempo120}
                   + notes({note(0, 36, 0, 480), note(0, 38, 480, 960), note(0, 40, 960, 1440),
                            note(0, 96, 1440, 1920)}),
               1920),
         {},
         {123, 143, 163, 243},
         120,
         {1, 1},
         {.octaveShift = 3, .notesMovedByOctave = 1},
         {1, 1, 4},
         0,
         0,
         0},
        {"a note of three whole notes and two whole notes: whole notes and rests at the source's pace",
         QStringLiteral("0, 1, 480"),
         track(1, QStringList{kTempo120} + notes({note(0, 72, 0, 5760), note(0, 74, 5760, 9600)}), 9600),
         {},
         {127, 994, 994, 147, 994},
         120,
         {1, 1},
         {.notesShortened = 2},
         {1, 1, 2},
         0,
         0,
         0},
        {"a note of five quarters: the longest length it fills, a rest for the rest",
         QStringLiteral("0, 1, 480"),
         track(1, QStringList{kTempo120} + notes({note(0, 72, 0, 2400), note(0, 74, 2400, 2880)}), 2880),
         {},
         {127, 992, 143},
         120,
         {1, 1},
         {.notesShortened = 1},
         {1, 1, 2},
         0,
         0,
         0},
        {"a note begun 20 ticks before the next is one start with it, the higher",
         QStringLiteral("0, 1, 480"),
         track(1, QStringList{kTempo120} + notes({note(0, 74, 0, 20), note(0, 72, 20, 480)}), 480),
         {},
         {143},
         120,
         {1, 1},
         {.chordNotesJoined = 1},
         {1, 1, 2},
         0,
         0,
         0},
        {"clicks of 20 ticks: each a sixteenth, with rests up to the next",
         QStringLiteral("0, 1, 480"),
         track(1, QStringList{kTempo120} + notes({note(0, 72, 0, 20), note(0, 72, 480, 500)}), 960),
         {},
         {120, 991, 990, 120, 991, 990},
         120,
         {1, 1},
         {.notesLengthened = 2},
         {1, 1, 2},
         0,
         0,
         0},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional in `.track` leaves the choice of line to the importer.
        const auto melody = importMelody(csvMidi(c.header, c.records), {.track = c.track});
        ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
        EXPECT_EQ(melody->fitted.rows, c.rows);
        EXPECT_EQ(melody->fitted.tempo, c.tempo);
        FittingReport report = melody->fitted.report;
        // The report's row count has to agree with the number of fitted rows.
        EXPECT_EQ(report.rows, int(c.rows.size()));
        EXPECT_EQ(report.tempo, c.tempo);
        EXPECT_EQ(report.factor, c.factor);
        // Rows, tempo and factor have been checked against the case. They are cleared here so the
        // whole-report comparison below only weighs the remaining counts.
        report.rows = 0;
        report.tempo = 0;
        report.factor = {};
        EXPECT_EQ(report.tempoChanges, c.tempoChanges);
        // The source's tempo spread and the timing error are not pinned by any case, so they are
        // zeroed too. The change count was checked just above.
        report.sourceBpm = report.slowestBpm = report.fastestBpm = 0;
        report.tempoChanges = 0;
        report.timingErrorMs = 0;
        EXPECT_EQ(report, c.report);
        // A MIDI import carries MidiLineFacts in its source variant, and std::get throws if
        // another alternative is held.
        const auto& facts = std::get<MidiLineFacts>(melody->source);
        EXPECT_EQ(facts.chosen, c.chosen);
        EXPECT_EQ(facts.drumNotes, c.drumNotes);
        EXPECT_EQ(facts.notesBeneath, c.notesBeneath);
        EXPECT_EQ(facts.tempoChanges, c.tempoChanges);
    }
}

// At 96 ticks a quarter, three tracks are built: one with the title, tempo and time signature, one
// with notes on two channels, and one with a note on a third channel.
TEST(MidiImport, ReportsTheFileAndItsVoices)
{
    const auto melody = importMelody(
        csvMidi(QStringLiteral("1, 3, 96"),
                track(1,
                      {kTempo120, QStringLiteral("0, Title_t, \"Ode\""),
                       QStringLiteral("0, Time_signature, 3, 2, 24, 8")},
                      0)
                    + track(2, notes({note(0, 72, 0, 96), note(3, 74, 96, 192)}), 192)
                    + track(3, notes({note(1, 72, 0, 96)}), 96)));
    ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
    EXPECT_EQ(melody->title, QStringLiteral("Ode"));
    const auto& facts = std::get<MidiLineFacts>(melody->source);
    EXPECT_EQ(facts.format, 1);
    EXPECT_EQ(facts.tracks, 3);
    // Voices are told apart by track and channel. Track 2's note(3, ...) becomes channel 4, so
    // that track gives two voices, each with one start.
    EXPECT_EQ(facts.voices, (std::vector<MidiVoice>{{2, 1, 1}, {2, 4, 1}, {3, 2, 1}}));
    EXPECT_EQ(facts.chosen, (MidiVoice{2, 1, 1})) << "of equal voices the first in the file";
    // Time_signature stores the denominator as a power of two, so "3, 2" is 3 over 2 squared, that
    // is 3/4.
    EXPECT_EQ(facts.timeSignature, (std::pair{3, 4}));
}

TEST(MidiImport, RefusesWhatHoldsNoLine)
{
    const struct {
        const char* name;
        QString records;
        std::optional<int> track;
        const char* reason;
    } cases[] = {
        {"an empty track", track(1, {kTempo120}, 0), {}, "it holds no notes outside the drums (channel 10)"},
        {"drums only",
         track(1, notes({note(9, 36, 0, 60)}), 60),
         {},
         "it holds no notes outside the drums (channel 10)"},
        {"a track that is not there", track(1, notes({note(0, 60, 0, 60)}), 60), 2,
         "there is no track 2: the file has 1"},
        {"a track without notes", track(1, notes({note(0, 60, 0, 60)}), 60) + track(2, {}, 0), 2,
         "track 2 holds no notes outside the drums (channel 10)"},
    };
    for (const auto& c : cases) {
        // The header's track count is the number of Start_track records, so it always agrees with
        // the records given.
        const QString header =
            QStringLiteral("1, %1, 96").arg(c.records.count(QStringLiteral("Start_track")));
        // Cases with an empty track let the importer look across the file. Cases naming track 2
        // ask for a track that is missing or holds no notes.
        const auto melody = importMelody(csvMidi(header, c.records), {.track = c.track});
        ASSERT_FALSE(melody.has_value()) << c.name;
        // The detail text is compared exactly, so any change of wording shows up in these cases.
        EXPECT_EQ(melody.error().detail.toStdString(), c.reason) << c.name;
    }
}

} // namespace
} // namespace tw

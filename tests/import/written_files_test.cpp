// Tunes as sequencers and notation programs write them: at several resolutions and in both
// formats, held for part of their values, played a few milliseconds early or late, with a lone
// 32nd, a triplet run, a tempo change, in 3/4 and 6/8, with a pickup. The beat comes from the
// note starts, so how long each note is held never changes the tempo, the factor or the rows.

#include "import/melody_import.h"
#include "written_midi.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::afterRest;
using test::Writing;
using test::writtenMidi;
using test::writtenRows;
using test::writtenTune;
using test::WrittenTune;

const WrittenTune kFrereJacques = writtenTune(
    QStringLiteral("Frère Jacques"), 100,
    QStringLiteral(
        "c5/4 d5/4 e5/4 c5/4 | c5/4 d5/4 e5/4 c5/4 | e5/4 f5/4 g5/8 | e5/4 f5/4 g5/8 |"
        "g5/2 a5/2 g5/2 f5/2 e5/4 c5/4 | g5/2 a5/2 g5/2 f5/2 e5/4 c5/4 | c5/4 g4/4 c5/8 | c5/4 g4/4 c5/8"));

// With its pickup of two eighths at the file's start, as notation programs write it.
const WrittenTune kOhSusanna = writtenTune(
    QStringLiteral("Oh! Susanna"), 130,
    QStringLiteral("c5/2 d5/2 | e5/4 g5/4 g5/3 a5/1 g5/4 | e5/4 c5/3 d5/1 e5/4 e5/4 | d5/4 c5/4 d5/8 |"
                   "r/4 c5/2 d5/2 e5/4 g5/4 | g5/3 a5/1 g5/4 e5/4 c5/3 d5/1 | e5/4 e5/4 d5/4 d5/4 | c5/12"));

// In 3/4, an octave up to lie on the keyboard.
const WrittenTune kGreensleeves = writtenTune(
    QStringLiteral("Greensleeves"), 100,
    QStringLiteral("a5/4 | c6/8 d6/4 | e6/6 f6/2 e6/4 | d6/8 b5/4 | g5/6 a5/2 b5/4 | c6/8 a5/4 |"
                   "a5/6 g#5/2 a5/4 | b5/8 g#5/4 | e5/8 a5/4 | c6/8 d6/4 | e6/6 f6/2 e6/4 | d6/8 b5/4 |"
                   "g5/6 a5/2 b5/4 | e6/4:3 d6/4:3 c6/4:3 b5/4:3 a5/4:3 g#5/4:3 a5/4 | a5/12"),
    3, 4);

// In 6/8 at a dotted quarter of 70.
const WrittenTune kRowYourBoat = writtenTune(
    QStringLiteral("Row, Row, Row Your Boat"), 105,
    QStringLiteral(
        "c5/6 c5/6 | c5/4 d5/2 e5/6 | e5/4 d5/2 e5/4 f5/2 | g5/12 |"
        "c6/2 c6/2 c6/2 g5/2 g5/2 g5/2 | e5/2 e5/2 e5/2 c5/2 c5/2 c5/2 | g5/4 f5/2 e5/4 d5/2 | c5/12"),
    6, 8);

// The common ringtone of Für Elise: a 32nd rest before it and after each dotted quarter.
const QByteArray kFurElise =
    "FurElise:d=8,o=5,b=125:32p,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,e,g#,b,"
    "4c.6,32p,e,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,d,c6,b,2a";

ImportedMelody imported(const QByteArray& bytes)
{
    auto melody = importMelody(bytes);
    if (!melody)
        ADD_FAILURE() << melody.error().detail.toStdString();
    return melody.value_or(ImportedMelody{});
}

struct Expected {
    const char* name;
    WrittenTune tune;
    int tempo;
    ValueFactor factor;
};

// The tunes and what each imports as when written plainly: in its own values at the nearest
// tempo where that is within about 15 % of its pace.
const Expected kTunes[] = {
    {"Frère Jacques at 100 plays at 90 in its own values", kFrereJacques, 90, {1, 1}},
    {"Oh! Susanna at 130 plays at 120", kOhSusanna, 120, {1, 1}},
    {"Greensleeves at 100 with its triplet run plays at 90", kGreensleeves, 90, {1, 1}},
    {"Row Your Boat in 6/8 at 105 plays at 120", kRowYourBoat, 120, {1, 1}},
    {"Oh! Susanna after a bar's rest, as sequencers write a pickup", afterRest(kOhSusanna, 12), 120, {1, 1}},
};

// How programs write files: resolution, format, running status, other voices.
const Writing kWritings[] = {
    {.format = 1, .ticksPerQuarter = 480},
    {.format = 0, .ticksPerQuarter = 96, .noteOnZeroAsOff = true},
    {.format = 1, .ticksPerQuarter = 120, .accompaniment = true},
    {.format = 0, .ticksPerQuarter = 192, .accompaniment = true},
    {.format = 1, .ticksPerQuarter = 384, .noteOnZeroAsOff = true},
    {.format = 1, .ticksPerQuarter = 960, .noteOnZeroAsOff = true, .accompaniment = true},
};

// The rows a plain tune gives; Greensleeves' triplets are not chip values, so its rows are
// those of its plain file.
std::vector<RowCode> rowsOf(const Expected& tune)
{
    if (std::ranges::any_of(tune.tune.notes, [](const test::WrittenNote& note) {
            return note.value != std::round(note.value);
        }))
        return imported(writtenMidi(tune.tune, {})).fitted.rows;
    return writtenRows(tune.tune, double(tune.factor.times) / tune.factor.per);
}

TEST(WrittenFiles, HeldFor100Or90Or80PercentTheTuneImportsAlike)
{
    for (const Expected& tune : kTunes) {
        const std::vector<RowCode> rows = rowsOf(tune);
        for (const Writing& writing : kWritings)
            for (const double held : {1.0, 0.9, 0.8}) {
                SCOPED_TRACE(testing::Message() << tune.name << ", format " << writing.format << " at "
                                                << writing.ticksPerQuarter << ", held " << held);
                Writing played = writing;
                played.held = held;
                const ImportedMelody melody = imported(writtenMidi(tune.tune, played));
                EXPECT_EQ(melody.fitted.tempo, tune.tempo);
                EXPECT_EQ(melody.fitted.report.factor, tune.factor);
                EXPECT_EQ(melody.fitted.rows, rows);
                EXPECT_EQ(melody.fitted.report.notesMerged + melody.fitted.report.notesShortened, 0);
            }
    }
}

TEST(WrittenFiles, StaccatoAtHalfTheValueKeepsTheTempoAndFactor)
{
    for (const Expected& tune : kTunes)
        for (const Writing& writing : kWritings) {
            SCOPED_TRACE(testing::Message()
                         << tune.name << ", format " << writing.format << " at " << writing.ticksPerQuarter);
            Writing played = writing;
            played.held = 0.5;
            const ImportedMelody melody = imported(writtenMidi(tune.tune, played));
            EXPECT_EQ(melody.fitted.tempo, tune.tempo);
            EXPECT_EQ(melody.fitted.report.factor, tune.factor);
            EXPECT_EQ(melody.fitted.report.notesMerged, 0);
        }
}

TEST(WrittenFiles, StartsPlayedUpTo8MsOffImportAsWritten)
{
    for (const Expected& tune : kTunes) {
        const std::vector<RowCode> rows = rowsOf(tune);
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << tune.name << ", seed " << seed);
            Writing played = kWritings[seed % std::size(kWritings)];
            played.jitterMs = 8;
            played.seed = seed;
            played.held = seed % 2 == 0 ? 0.9 : 1.0;
            const ImportedMelody melody = imported(writtenMidi(tune.tune, played));
            EXPECT_EQ(melody.fitted.tempo, tune.tempo);
            EXPECT_EQ(melody.fitted.report.factor, tune.factor);
            EXPECT_EQ(melody.fitted.rows, rows);
            EXPECT_GT(melody.fitted.report.notesQuantised, 0) << "the starts were off the sixteenths";
        }
    }
}

// A tune with one note or rest shorter than a sixteenth: the odd value is rounded or the note
// moved or merged, and counted; the rest of the tune keeps its tempo, factor and rows.
TEST(WrittenFiles, ALone32ndNeverDecidesTheFactor)
{
    const QString plain = QStringLiteral(
        "c5/4 d5/4 e5/4 c5/4 | c5/4 d5/4 e5/4 c5/4 | e5/4 f5/4 g5/8 | e5/4 f5/4 g5/8");
    const struct {
        const char* name;
        QString notes;
        int rounded;       // lone values rounded, the notes after them moving along
        int movedOrMerged; // notes moved onto a sixteenth or merged
        bool asPlain;      // the rows of the tune without it
    } cases[] = {
        {"a 32nd rest after a half, every later start a 32nd late",
         QStringLiteral("c5/4 d5/4 e5/4 c5/4 | c5/4 d5/4 e5/4 c5/4 | e5/4 f5/4 g5/8 r/0.5 | e5/4 f5/4 g5/8"),
         1, 0, true},
        {"a 32nd rest before the tune", QStringLiteral("r/0.5 ") + plain, 1, 0, true},
        {"a grace note taking a 32nd of the note before",
         QStringLiteral(
             "c5/4 d5/4 e5/4 c5/4 | c5/4 d5/4 e5/3.5 d5/0.5 c5/4 | e5/4 f5/4 g5/8 | e5/4 f5/4 g5/8"),
         0, 1, false},
        {"a lone 32nd note adding its time, as a ringtone writes it",
         QStringLiteral("c5/4 d5/4 e5/4 c5/4 | c5/4 d5/4 e5/4 d5/0.5 c5/4 | e5/4 f5/4 g5/8 | e5/4 f5/4 g5/8"),
         1, 0, false},
    };
    const WrittenTune plainTune = writtenTune(QStringLiteral("plain"), 100, plain);
    for (const auto& c : cases)
        for (const double held : {1.0, 0.9}) {
            SCOPED_TRACE(testing::Message() << c.name << ", held " << held);
            const WrittenTune tune = writtenTune(QStringLiteral("odd"), 100, c.notes);
            const ImportedMelody melody = imported(writtenMidi(tune, {.held = held}));
            const FittingReport& report = melody.fitted.report;
            EXPECT_EQ(melody.fitted.tempo, 90);
            EXPECT_EQ(report.factor, (ValueFactor{1, 1}));
            EXPECT_EQ(report.shortValuesRounded, c.rounded);
            EXPECT_EQ(report.notesQuantised + report.notesMerged, c.movedOrMerged);
            if (c.asPlain) {
                EXPECT_EQ(melody.fitted.rows, writtenRows(plainTune)) << "the rest is dropped";
            }
        }

    // The ringtone at 125: at 120 in its own values, as it plays without its rests.
    QByteArray withoutRests = kFurElise;
    withoutRests.replace("32p,", "");
    const ImportedMelody ringtone = imported(kFurElise);
    EXPECT_EQ(ringtone.fitted.tempo, 120);
    EXPECT_EQ(ringtone.fitted.report.factor, (ValueFactor{1, 1}));
    EXPECT_EQ(ringtone.fitted.rows, imported(withoutRests).fitted.rows);
    EXPECT_EQ(ringtone.fitted.report.shortValuesRounded, 6);
}

// Notes of a tuplet keep their order and pitches: they share the sixteenths of their beat,
// and only where none is left is a note merged, at a row the report names.
TEST(WrittenFiles, TupletsShareTheSixteenthsOfTheirBeat)
{
    const struct {
        const char* name;
        QString notes;
        std::vector<RowCode> rows;
        int merged;
        std::vector<int> mergedRows;
    } cases[] = {
        {"triplet eighths over two beats: six sixteenths and eighths",
         QStringLiteral("e6/4:3 d6/4:3 c6/4:3 b5/4:3 a5/4:3 g#5/4:3 a5/8"),
         {280, 261, 240, 230, 211, 200, 215},
         0,
         {}},
        {"triplet quarters over a half: dotted eighths and an eighth",
         QStringLiteral("c5/8:3 d5/8:3 e5/8:3 f5/8"),
         {122, 141, 162, 175},
         0,
         {}},
        {"six triplet sixteenths in a beat: four sixteenths, two notes merged",
         QStringLiteral("c5/4 d5/2:3 e5/2:3 f5/2:3 g5/2:3 a5/2:3 b5/2:3 c6/4"),
         {123, 140, 160, 190, 210, 243},
         2,
         {3, 5}},
    };
    for (const auto& c : cases)
        for (const double held : {1.0, 0.9}) {
            SCOPED_TRACE(testing::Message() << c.name << ", held " << held);
            const ImportedMelody melody = imported(
                writtenMidi(writtenTune(QStringLiteral("run"), 120, c.notes), {.held = held}));
            EXPECT_EQ(melody.fitted.tempo, 120);
            EXPECT_EQ(melody.fitted.rows, c.rows);
            EXPECT_EQ(melody.fitted.report.notesMerged, c.merged);
            EXPECT_EQ(melody.fitted.report.mergedRows, c.mergedRows);
        }
}

TEST(WrittenFiles, TempoChangesAreWeighedAndNamed)
{
    const struct {
        const char* name;
        std::vector<test::WrittenTempo> tempos;
        int tempo;
        int changes;
        double slowest;
        double fastest;
    } cases[] = {
        {"100, then 140 from the middle: a pace of 116 plays at 120",
         {{0, 100}, {32, 140}},
         120,
         1,
         100,
         140},
        {"a ritardando at the end: 120, 110, 100", {{0, 120}, {48, 110}, {56, 100}}, 120, 2, 100, 120},
        {"the same tempo written again is no change", {{0, 150}, {32, 150}}, 150, 0, 150, 150},
    };
    WrittenTune tune = kFrereJacques;
    tune.notes.resize(14); // the first four bars
    tune.end = 64;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tune.tempos = c.tempos;
        for (const int format : {0, 1}) {
            const ImportedMelody melody = imported(writtenMidi(tune, {.format = format, .held = 0.9}));
            const FittingReport& report = melody.fitted.report;
            EXPECT_EQ(melody.fitted.tempo, c.tempo);
            EXPECT_EQ(report.factor, (ValueFactor{1, 1}));
            EXPECT_EQ(melody.fitted.rows, writtenRows(tune));
            EXPECT_EQ(report.tempoChanges, c.changes);
            // A file states a tempo in whole microseconds a quarter.
            EXPECT_NEAR(report.slowestBpm, c.slowest, 0.01);
            EXPECT_NEAR(report.fastestBpm, c.fastest, 0.01);
        }
    }
}

} // namespace
} // namespace tw

// The fitting's choices on tunes written straight in ticks: the factor and the tempo that keep
// the tune's own values at the nearest pace, the grid of a played performance, ties, the row
// limit, and notes far off the keyboard.

#include "import/chip_fitting.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr int kQuarter = 480;
constexpr int kSixteenth = kQuarter / 4;

// Notes of the given lengths in sixteenths, one after the other; a negative length is a rest.
Tune tuneOf(const std::vector<int>& sixteenths, std::vector<TempoChange> tempos, int midiNote = 72)
{
    Tune tune;
    tune.ticksPerQuarter = kQuarter;
    tune.tempos = std::move(tempos);
    std::int64_t at = 0;
    for (const int length : sixteenths) {
        const std::int64_t ticks = std::int64_t(std::abs(length)) * kSixteenth;
        if (length > 0)
            tune.notes.push_back({at, at + ticks, midiNote});
        at += ticks;
    }
    tune.end = at;
    return tune;
}

// The rows of those lengths played at `factor` × their values (a rest of 3 is two rows).
std::vector<RowCode> rowsOf(const std::vector<int>& sixteenths, ValueFactor factor, int key = 12)
{
    std::vector<RowCode> rows;
    for (const int length : sixteenths) {
        const int scaled = std::abs(length) * factor.times / factor.per;
        if (length > 0) {
            const auto at = std::ranges::find(NoteDurations, scaled);
            rows.push_back(noteCode(key, int(at - NoteDurations.begin())));
            continue;
        }
        for (int rest = kRestCount - 1, left = scaled; rest >= 0; --rest)
            for (; left >= RestDurations[std::size_t(rest)]; left -= RestDurations[std::size_t(rest)])
                rows.push_back(restCode(rest));
    }
    return rows;
}

// A bar of dotted quarter, eighth, two sixteenths, a sixteenth rest and a dotted eighth, a half
// and a quarter rest: values at both ends of the chip's lengths but for the whole note.
const std::vector<int> kBars{6, 2, 1, 1, -1, 3, 8, -4, 6, 2, 1, 1, -1, 3, 8, -4};
// Eighths and quarters only, with an eighth rest: doubled, they stay chip lengths.
const std::vector<int> kPlainBars{2, 2, 4, 2, -2, 4, 4, 8, 2, 2, 4, -4, 8};

TEST(ChipFitting, KeepsTheValuesAndMovesThePaceToTheNearestTempo)
{
    const struct {
        const char* name;
        std::vector<int> values;
        std::vector<TempoChange> tempos;
        int tempo;
        ValueFactor factor;
    } cases[] = {
        {"160 plays at 150 in the same values", kBars, {{0, 160}}, 150, {1, 1}},
        {"140 plays at 150", kBars, {{0, 140}}, 150, {1, 1}},
        {"every chip tempo keeps its values", kBars, {{0, 90}}, 90, {1, 1}},
        {"180 as well", kBars, {{0, 180}}, 180, {1, 1}},
        {"90 keeps its values at 90 rather than doubling them at 180", kPlainBars, {{0, 90}}, 90, {1, 1}},
        {"80 plays at 150 in doubled values, the nearest pace", kPlainBars, {{0, 80}}, 150, {2, 1}},
        {"80 with a dotted half, which doubled is no chip length, stays at 90",
         {12, 4, 2, 2},
         {{0, 80}},
         90,
         {1, 1}},
        {"240 plays at 120 in halved values", kPlainBars, {{0, 240}}, 120, {1, 2}},
        {"sixteenths at 240 cannot be halved: 180 in the same values", kBars, {{0, 240}}, 180, {1, 1}},
        {"of equal paces the source's values win: 61 at 60, not doubled at 120",
         kPlainBars,
         {{0, 61}},
         60,
         {1, 1}},
        // 16 quarters: 100 for 8 of them (4.8 s), 200 for the last 8 (2.4 s). Weighed by time the
        // pace is 126 (120); the first tempo alone gives 90, the two unweighed 141 (150).
        {"a tempo map changing mid-tune is weighed by time",
         std::vector<int>(16, 4),
         {{0, 100}, {8 * kQuarter, 200}},
         120,
         {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedMelody fitted = fitToChip(tuneOf(c.values, c.tempos));
        EXPECT_EQ(fitted.tempo, c.tempo);
        EXPECT_EQ(fitted.report.factor, c.factor);
        EXPECT_EQ(fitted.rows, rowsOf(c.values, c.factor));
        EXPECT_EQ(fitted.report.notesQuantised + fitted.report.notesShortened + fitted.report.notesMerged, 0);
        EXPECT_EQ(fitted.report.timingErrorMs, 0);
    }
}

TEST(ChipFitting, APlayedPerformanceIsQuantisedInBeatsToItsOwnValues)
{
    // The bars played at 120 by a hand a little early or late: up to a 32nd off, never a
    // sixteenth, and each note released a little early.
    Tune played = tuneOf(kBars, {{0, 120}});
    const int jitter[] = {0, 25, -30, 12, -8, 29, -17, 3, 21, -26, 9};
    for (std::size_t i = 0; i < played.notes.size(); ++i) {
        TuneNote& note = played.notes[i];
        note.start += jitter[i % std::size(jitter)] + (note.start == 0 ? 30 : 0);
        note.end -= 10 + jitter[(i + 3) % std::size(jitter)] / 2;
    }
    const FittedMelody fitted = fitToChip(played);
    EXPECT_EQ(fitted.tempo, 120);
    EXPECT_EQ(fitted.report.factor, (ValueFactor{1, 1}));
    EXPECT_EQ(fitted.rows, rowsOf(kBars, {1, 1}));
    EXPECT_EQ(fitted.report.notesQuantised, int(played.notes.size()) - 2)
        << "all but the one played on its sixteenth and the one 3 ms off it";
    EXPECT_GT(fitted.report.timingErrorMs, 0);
    EXPECT_EQ(fitted.report.notesMerged + fitted.report.notesShortened + fitted.report.notesLengthened, 0);
}

TEST(ChipFitting, ALongTuneDoesNotDriftAtAnyTempo)
{
    // 70 bars: over 500 rows, where a grid of truncated milliseconds drifted a sixteenth.
    std::vector<int> values;
    for (int bar = 0; bar < 70; ++bar)
        values.insert(values.end(), kBars.begin(), kBars.begin() + 8);
    for (const TempoItem& item : TempoItems) {
        const FittedMelody fitted = fitToChip(tuneOf(values, {{0, double(item.bpm)}}));
        EXPECT_EQ(fitted.tempo, item.bpm);
        const std::vector<RowCode> all = rowsOf(values, {1, 1});
        EXPECT_EQ(fitted.rows, std::vector<RowCode>(all.begin(), all.begin() + kMaxRows)) << item.bpm;
        EXPECT_TRUE(fitted.report.rowsCut);
    }
}

TEST(ChipFitting, StopsAtTheRowLimit)
{
    const FittedMelody fitted = fitToChip(tuneOf(std::vector<int>(600, 4), {{0, 120}}));
    EXPECT_EQ(fitted.rows, std::vector<RowCode>(kMaxRows, 123));
    EXPECT_TRUE(fitted.report.rowsCut);
    EXPECT_EQ(fitted.report.notesCut, 100);
    EXPECT_EQ(fitted.report.rows, kMaxRows);
}

TEST(ChipFitting, LongSilencesBecomeWholeRestsWithinTheLimit)
{
    // A note, an hour of silence, a note: the rests fill the rows up to the limit, no further.
    Tune tune = tuneOf({4}, {{0, 120}});
    tune.notes.push_back({7200 * std::int64_t(kQuarter), 7201 * std::int64_t(kQuarter), 72});
    tune.end = tune.notes.back().end;
    const FittedMelody fitted = fitToChip(tune);
    ASSERT_EQ(fitted.rows.size(), std::size_t(kMaxRows));
    EXPECT_EQ(fitted.rows[1], kRestBase + kRestCount - 1);
    EXPECT_EQ(fitted.report.notesCut, 1);
}

TEST(ChipFitting, NotesFarOffTheKeyboardComeOnByOctaves)
{
    Tune tune = tuneOf({4, 4, 4}, {{0, 120}});
    tune.notes[0].midiNote = 0;
    tune.notes[1].midiNote = 127;
    const FittedMelody fitted = fitToChip(tune);
    EXPECT_EQ(fitted.report.octaveShift, 0);
    EXPECT_EQ(fitted.report.notesMovedByOctave, 2);
    for (const RowCode code : fitted.rows)
        EXPECT_TRUE(keyOf(code) >= kFirstKey && keyOf(code) <= kLastKey) << code;
}

} // namespace
} // namespace tw

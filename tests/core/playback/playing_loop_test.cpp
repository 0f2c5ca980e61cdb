// The playing loop on its own, as the command line runs it: the rows it tells of as they come
// up, on the virtual clock, and the stop after the row that sounds.

#include "core/playback/playing_loop.h"

#include "codecs/score/row_timing.h"

#include "support/recording_midi.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

constexpr RowCode kNote = noteCode(12, 4);
constexpr RowCode kRest = restCode(2);
constexpr int kTempo = 120;

//! How long the loop takes for a row in whole milliseconds: it ends at the first tick of the
//! clock past its length, a microsecond later.
constexpr std::int64_t rowMs(RowCode code) { return std::int64_t(sixteenthsOf(code)) * sixteenthMs(kTempo); }

struct Seen {
    int row;
    std::int64_t ms;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend void PrintTo(const Seen& seen, std::ostream* os)
    {
        *os << "row " << seen.row << " at " << seen.ms;
    }
};

TEST(PlayingLoop, TellsEachRowAsItComesUpAndStopsAfterTheRowThatSounds)
{
    RecordingMidi midi;
    VirtualClock clock;
    ChipVoice voice(midi);
    ASSERT_TRUE(voice.open());
    Document melody;
    for (int row = 1; const RowCode code : {kNote, kEmptyRow, kRest, kNote})
        melody.ScoreData[std::size_t(row++)] = Row{code};
    melody.EndRow = 5;
    melody.Tempo = kTempo;
    PlayingLoop loop(voice, clock);
    std::vector<Seen> seen;
    const auto observe = [&](int row) { seen.push_back({row, clock.nowMs()}); };

    // Asked for in the middle of the rest, the stop waits for the rest's end.
    const std::int64_t restStart = rowMs(kNote);
    clock.at(restStart + rowMs(kRest) / 2, [&] { loop.requestStop(); });
    EXPECT_EQ(loop.play(melody, 1, observe), 3);
    EXPECT_EQ(seen, (std::vector<Seen>{{1, 0}, {2, restStart}, {3, restStart}}));
    const std::int64_t restEnd = restStart + rowMs(kRest);
    EXPECT_EQ(clock.nowMs(), restEnd);
    EXPECT_FALSE(loop.stopRequested());

    seen.clear();
    EXPECT_EQ(loop.play(melody, 4, observe), melody.EndRow);
    EXPECT_EQ(seen, (std::vector<Seen>{{4, restEnd}}));
}

TEST(PlayingLoop, TellsTheOutputThatAMelodyPlaysFromItsFirstMessageToItsLast)
{
    RecordingMidi midi;
    VirtualClock clock;
    ChipVoice voice(midi);
    ASSERT_TRUE(voice.open());
    Document melody;
    for (int row = 1; const RowCode code : {kNote, kRest, kNote})
        melody.ScoreData[std::size_t(row++)] = Row{code};
    melody.EndRow = 4;
    melody.Tempo = kTempo;
    PlayingLoop loop(voice, clock);
    int sentWhilePlaying = 0;
    int sentOtherwise = 0;
    midi.onMessage = [&](std::uint32_t) { ++(midi.melodyPlaying ? sentWhilePlaying : sentOtherwise); };

    // To the end, and stopped in its first row: the output hears of the end both ways.
    EXPECT_EQ(loop.play(melody, 1, [](int) {}), melody.EndRow);
    EXPECT_FALSE(midi.melodyPlaying);
    clock.at(clock.nowMs() + rowMs(kNote) / 2, [&] { loop.requestStop(); });
    EXPECT_EQ(loop.play(melody, 1, [](int) {}), 1);
    EXPECT_FALSE(midi.melodyPlaying);

    EXPECT_EQ(midi.melodyChanges, 4);
    EXPECT_EQ(sentWhilePlaying, 6); // a note-on and a note-off for each of the three notes
    EXPECT_EQ(sentOtherwise, 0);
}

} // namespace
} // namespace tw::test

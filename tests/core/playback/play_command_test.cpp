// Playing the score in time, stopping it, and the editor locked meanwhile.
// The virtual clock moves only while the engine waits, so every time below is exact.

#include "support/editor_fixture.h"
#include "support/case_name.h"

#include <ostream>

namespace tw::test {
namespace {

constexpr std::uint32_t noteOn(int note) { return 0x90u | std::uint32_t(note) << 8 | 127u << 16; }
constexpr std::uint32_t noteOff(int note) { return 0x80u | std::uint32_t(note) << 8; }

//! One message as the output received it: when, what, and the row the list showed.
struct Sent {
    std::int64_t ms;
    std::uint32_t message;
    int selectedRow;
    friend bool operator==(const Sent&, const Sent&) = default;
    friend void PrintTo(const Sent& sent, std::ostream* os)
    {
        *os << "{" << sent.ms << " ms, 0x" << std::hex << sent.message << std::dec << ", row "
            << sent.selectedRow << "}";
    }
};

class PlaybackTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        midi.onMessage = [this](std::uint32_t message) {
            sent.push_back({clock.nowMs(), message, selectedRow()});
        };
    }

    //! Rows as an opened file brings them, with the play button available.
    void loadMelody(const std::vector<RowCode>& codes)
    {
        loadRows(codes);
        session.commands.set({Keep, Keep, Keep, Keep, On, Keep, Keep, Keep, Keep, Keep, Keep, Keep});
    }

    //! The play command (stop while playing).
    void clickPlay() { session.run(Command::Play); }

    //! The first selected row, 0 when none.
    int selectedRow() const
    {
        const auto selected = list.selectedIndexes();
        return selected.empty() ? 0 : selected.front() + 1;
    }

    std::vector<Sent> takeSent() { return std::exchange(sent, {}); }

    std::vector<Sent> sent;
};

// ---- Timing -------------------------------------------------------------------

struct TempoCase {
    int tempoIndex;
    int tempo;
    int sixteenthMs; //!< 15000 / tempo, truncated
    friend void PrintTo(const TempoCase& c, std::ostream* os) { *os << "tempo " << c.tempo; }
};

const TempoCase kTempos[] = {{0, 60, 250}, {1, 90, 166}, {2, 120, 125}, {3, 150, 100}, {4, 180, 83}};

class TempoTest : public PlaybackTest, public ::testing::WithParamInterface<TempoCase> {};

// Middle C quarter, quarter rest, empty row, high F sixteenth, low F whole, sixteenth rest.
// Each timed row ends a microsecond after its length, within the millisecond the table counts:
// at the first poll at which more than it has passed.
TEST_P(TempoTest, NotesSoundForTheirLengthRestsWaitAndEmptyRowsPassAtOnce)
{
    loadMelody({123, 992, 0, 290, 57, 990});
    chooseTempo(GetParam().tempoIndex);
    const std::int64_t u = GetParam().sixteenthMs;

    clickPlay();

    EXPECT_EQ(sent,
              (std::vector<Sent>{
                  {0, noteOn(72), 1},
                  {4 * u, noteOff(72), 1},
                  {8 * u, noteOn(89), 4},
                  {9 * u, noteOff(89), 4},
                  {9 * u, noteOn(65), 5},
                  {25 * u, noteOff(65), 5},
              }));
    EXPECT_EQ(clock.now(), std::chrono::milliseconds(26 * u) + std::chrono::microseconds(5))
        << "a tick over, each row";
    // One sleep per timed row: the wait wakes when the row can end, it does not poll.
    EXPECT_EQ(clock.waits(), 5);
    EXPECT_EQ(session.document.Tempo, GetParam().tempo);
}

INSTANTIATE_TEST_SUITE_P(, TempoTest, ::testing::ValuesIn(kTempos),
                         [](const auto& test) { return "Tempo" + std::to_string(test.param.tempo); });

// ---- Stopping and where the next play starts ----------------------------------

TEST_F(PlaybackTest, StopDuringRow5EndsAfterThatRowAndTheNextPlayResumesThere)
{
    loadMelody({120, 140, 160, 170, 190, 210});
    // Each sixteenth lasts 125 ms at tempo 120: row 5 plays from 500 to 625 ms.
    clock.at(550, [this] { clickPlay(); });

    clickPlay();

    const std::vector<Sent> played = takeSent();
    ASSERT_EQ(played.size(), 10u);
    EXPECT_EQ(played.back(), (Sent{625, noteOff(79), 5})); // its full length, then stop
    EXPECT_EQ(session.document.CurrentRow, 5);
    EXPECT_EQ(controls.playStart(), PlayStart::FromRow);
    EXPECT_EQ(selectedRow(), 5);
    EXPECT_EQ(commandStates(), "Insert Delete Copy Play Tempo Send Open Exit New");

    clickPlay();

    EXPECT_EQ(takeSent(),
              (std::vector<Sent>{
                  {625, noteOn(79), 5}, {750, noteOff(79), 5}, {750, noteOn(81), 6}, {875, noteOff(81), 6}}));
}

TEST_F(PlaybackTest, AStopDuringARestIsHonouredWhenTheRestIsOver)
{
    loadMelody({992, 120});
    clock.at(1, [this] { clickPlay(); });
    clickPlay();
    EXPECT_EQ(sent, std::vector<Sent>{});
    EXPECT_EQ(clock.nowMs(), 500);
    EXPECT_EQ(session.document.CurrentRow, 1);
}

TEST_F(PlaybackTest, PlayingToTheEndStartsOverNextTimeWhateverRowIsSelected)
{
    loadMelody({120, 140, 160});
    clickPlay();
    EXPECT_EQ(session.document.CurrentRow, session.document.EndRow);
    EXPECT_EQ(controls.playStart(), PlayStart::FromTop);
    EXPECT_EQ(commandStates(), "Insert Play Tempo Send Open Exit New");

    clickRow(3);
    takeSent();
    clickPlay();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().message, noteOn(72));
}

TEST_F(PlaybackTest, FromTheSelectedRowWithTheEndLineSelectedEndsAtOnce)
{
    loadMelody({120, 140});
    chooseStart(PlayStart::FromRow); // the end line is current after loading
    clickPlay();
    EXPECT_EQ(sent, std::vector<Sent>{});
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(session.document.CurrentRow, session.document.EndRow);
    EXPECT_EQ(controls.playStart(), PlayStart::FromTop);
    EXPECT_TRUE(session.activity.idle());
}

TEST_F(PlaybackTest, FromTheSelectedRowStartsAtTheClickedRow)
{
    loadMelody({120, 140, 160});
    clickRow(2);
    chooseStart(PlayStart::FromRow);
    clickPlay();
    EXPECT_EQ(sent.front(), (Sent{0, noteOn(74), 2}));
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(PlaybackTest, APendingRowSoundsNothingAndTakesNoTime)
{
    loadMelody({0, 140});
    clickRow(1);
    clickKey(9); // row 1 now waits for its length
    ASSERT_EQ(session.document.ScoreData[1].code, kPendingRow);
    takeSent();
    clickPlay();
    EXPECT_EQ(sent, (std::vector<Sent>{{0, noteOn(74), 2}, {125, noteOff(74), 2}}));
}

// ---- After playing ---------------------------------------------------------------

struct EndCase {
    const char* name;
    std::int64_t stopAt; //!< when stop is clicked; -1 plays to the end
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

const EndCase kEnds[] = {{"PlayedToTheEnd", -1}, {"Stopped", 10}};

class AfterPlayingTest : public PlaybackTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AfterPlayingTest, UndoIsGoneAndPasteIsDisabled)
{
    loadMelody({120, 140});
    clickRow(1);
    session.run(Command::Copy);
    session.run(Command::Insert);
    ASSERT_TRUE(session.commands.isEnabled(Command::Undo));
    ASSERT_TRUE(session.commands.isEnabled(Command::Paste));
    const std::vector<RowCode> rowsBefore = rows();
    if (GetParam().stopAt >= 0)
        clock.at(GetParam().stopAt, [this] { clickPlay(); });

    clickPlay();

    EXPECT_FALSE(session.commands.isEnabled(Command::Undo));
    EXPECT_FALSE(session.commands.isEnabled(Command::Paste));
    session.run(Command::Undo);
    EXPECT_EQ(rows(), rowsBefore);
    // The insert is not saved yet, so Save stays available.
    EXPECT_TRUE(session.commands.isEnabled(Command::Save));
}

TEST_P(AfterPlayingTest, EditingIsUnlockedAgain)
{
    loadMelody({120, 140});
    if (GetParam().stopAt >= 0)
        clock.at(GetParam().stopAt, [this] { clickPlay(); });
    clickPlay();

    EXPECT_TRUE(session.activity.idle());
    EXPECT_TRUE(session.commands.menusShown());
    EXPECT_TRUE(controls.isKeyEnabled(kFirstKey));
    EXPECT_TRUE(controls.isKeyEnabled(kLastKey));
    EXPECT_TRUE(controls.isTitleEnabled());
    EXPECT_EQ(session.commands.playFace(), PlayFace::Play);
    // Saved before playing, so Save stays off.
    EXPECT_FALSE(session.commands.isEnabled(Command::Save));
}

INSTANTIATE_TEST_SUITE_P(, AfterPlayingTest, ::testing::ValuesIn(kEnds), caseName);

// ---- While playing ----------------------------------------------------------------

TEST_F(PlaybackTest, WhilePlayingEditingIsLockedAndOnlyStopIsOffered)
{
    loadMelody({120, 140});
    bool looked = false;
    clock.at(100, [&] {
        looked = true;
        EXPECT_FALSE(session.activity.idle());
        EXPECT_EQ(commandStates(), "Play");
        EXPECT_EQ(session.commands.playFace(), PlayFace::Stop);
        EXPECT_FALSE(session.commands.menusShown());
        EXPECT_FALSE(controls.isTitleEnabled());
        for (int key = kFirstKey; key <= kLastKey; ++key)
            EXPECT_FALSE(controls.isKeyEnabled(key)) << "key " << key;
        for (int index = 0; index < kLengthCount; ++index)
            EXPECT_FALSE(controls.isLengthEnabled(index)) << "length " << index;
        for (int index = 0; index < kRestCount; ++index)
            EXPECT_FALSE(controls.isRestEnabled(index)) << "rest " << index;
    });
    clickPlay();
    EXPECT_TRUE(looked);
}

TEST_F(PlaybackTest, ListClicksEntriesAndClosingAreRefusedWhilePlaying)
{
    loadMelody({120, 140});
    Closing closing = Closing::Proceed;
    clock.at(100, [&] {
        clickRow(2);
        enterNote(20, 3);
        enterRest(2);
        closing = session.lifecycle.unload();
    });

    clickPlay();

    EXPECT_EQ(closing, Closing::Refused);
    EXPECT_EQ(controls.endApplicationCount(), 0);
    EXPECT_EQ(rows(), (std::vector<RowCode>{120, 140}));
    EXPECT_EQ(session.entryState.CurKey, kNoKey);
    EXPECT_EQ(session.entryState.CurLength, kNoLength);
    // Only the melody sounded: the refused key made no sound.
    EXPECT_EQ(midi.messages, (std::vector<std::uint32_t>{noteOn(72), noteOff(72), noteOn(74), noteOff(74)}));
    EXPECT_EQ(messages.shown(), std::vector<Message>{});
}

TEST_F(PlaybackTest, AnEmptyScoreIsReportedAndNotPlayed)
{
    clickPlay();
    const Message noData{QStringLiteral("データがありません"), MessageIcon::Critical};
    EXPECT_EQ(messages.shown(), std::vector<Message>{noData});
    EXPECT_TRUE(session.activity.idle());
    EXPECT_EQ(commandStates(), kStartUpStates);
    EXPECT_EQ(session.commands.playFace(), PlayFace::Play);
}

TEST_F(PlaybackTest, EnableEditingActsOnlyOn0And1)
{
    session.player.enableEditing(0);
    session.player.enableEditing(2);
    EXPECT_FALSE(session.commands.menusShown());
    EXPECT_FALSE(controls.isRestEnabled(4));
    session.player.enableEditing(1);
    EXPECT_TRUE(session.commands.menusShown());
    EXPECT_TRUE(controls.isRestEnabled(4));
}

} // namespace
} // namespace tw::test

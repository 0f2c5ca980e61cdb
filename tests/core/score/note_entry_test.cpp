// Note entry with the keys, the length and rest buttons, and list clicks.

#include "support/editor_fixture.h"
#include "support/case_name.h"

#include <functional>
#include <sstream>

namespace tw::test {
namespace {

// The error-box text expected whenever an entry would need a row beyond the last one;
// FullScoreTest pairs it with MessageIcon::Error.
const QString kRowLimitMessage = QStringLiteral("500行を超えるので、追加することが出来ません。");
// Expected when the list is clicked away from a row that so far has only a length.
const QString kNoPitchMessage = QStringLiteral("音階が未入力です。");
// Expected when the list is clicked away from a row that so far has only a key.
const QString kNoLengthMessage = QStringLiteral("音符が未入力です。");

// Builds the expected list text of a row from the fields the fixture derives for its code, so
// tests compare rows without spelling out their characters.
QString rowText(int row, RowCode code) { return composeRowText(row, fieldsForCode(code)); }

// ---- Command states ---------------------------------------------------------

class StateTest;

// One parameterized case: rows to load, steps before, the checked action, and the setting texts it
// should produce. The prefix of each name lists the letters of the texts it expects, so "FI_"
// expects F then I.
struct StateCase {
    const char* name;
    std::vector<RowCode> rows;
    std::function<void(StateTest&)> before; //!< steps that lead up to the case
    std::function<void(StateTest&)> action; //!< the step whose command states are checked
    //! The settings it makes, one text per SetCommandStates call, in the order
    //! Insert Delete Copy Paste Play Tempo Send Open Save Exit New Undo ("-" unchanged).
    std::vector<std::string> settings;
};

// The using-declarations sit under public so the case lambdas, which only get a StateTest&, can
// call these fixture helpers.
class StateTest : public EditorFixture, public ::testing::WithParamInterface<StateCase> {
public:
    using EditorFixture::clickKey;
    using EditorFixture::clickLength;
    using EditorFixture::clickRow;
    using EditorFixture::enterNote;
    using EditorFixture::enterRest;
    using EditorFixture::shiftClickRow;

protected:
    //! What commandStates() shows after the settings are applied to every command set to `from`.
    static std::string expected(const std::vector<std::string>& settings, bool from)
    {
        // The order must match the word order of every setting text, since the i-th word sets
        // kNames[i].
        static const char* const kNames[] = {"Insert", "Delete", "Copy", "Paste", "Play", "Tempo",
                                             "Send",   "Open",   "Save", "Exit",  "New",  "Undo"};
        // Every command starts at `from`, the state the test gives them all just before the
        // action.
        std::array<bool, 12> enabled;
        enabled.fill(from);
        for (const auto& call : settings) {
            std::istringstream words(call);
            for (bool& state : enabled) {
                std::string word;
                words >> word;
                // Any word other than "-" disables, "off" included. A text with fewer than twelve
                // words leaves `word` empty, which also disables.
                if (word != "-")
                    state = word == "on";
            }
        }
        // Names of enabled commands joined by single spaces in kNames order, the form
        // commandStates() gives.
        std::string out;
        for (std::size_t i = 0; i < enabled.size(); ++i)
            if (enabled[i])
                out += (out.empty() ? "" : " ") + std::string(kNames[i]);
        return out;
    }
};

// Each text has twelve words in kNames order.
const std::string A = "off on off off off on off on off on on off";
const std::string B = "on off off off on on on on on on on off";
const std::string C = "on on on off on on on on on on on off";
const std::string D = "on off off off on - - - on - on off";
const std::string E = "on on on off on - - - on - on off";
const std::string F = "on off off - - - - - - - on -";
const std::string G = "- on on - - - - - - - on -";
const std::string H = "on on off off off on off on off on on -";
const std::string I = "on - - - - - - - - - on -";
const std::string J = "off - - - - - - - - - on -";

// Before-step for cases whose action needs no lead-up.
void nothing(StateTest&) {}

const StateCase kStateCases[] = {
    {"A_KeyOnTheEndLine", {}, nothing, [](StateTest& t) { t.clickKey(12); }, {A}},
    {"A_LengthOnARest",
     {123, 994},
     [](StateTest& t) { t.clickRow(2); },
     [](StateTest& t) { t.clickLength(3); },
     {A}},
    {"B_NoteAppended",
     {123},
     [](StateTest& t) { t.clickKey(14); },
     [](StateTest& t) { t.clickLength(3); },
     {B}},
    {"C_NoteOnAnEmptyRow",
     {123, 0, 50},
     [](StateTest& t) {
         // Row 2 holds the empty code 0; giving it a length first leaves only the key missing, so
         // the action completes a note there.
         t.clickRow(2);
         t.clickLength(1);
     },
     [](StateTest& t) { t.clickKey(20); },
     {C}},
    {"C_KeyOfANoteChanged",
     {123},
     [](StateTest& t) { t.clickRow(1); },
     [](StateTest& t) { t.clickKey(17); },
     {C}},
    {"C_LengthOfANoteChanged",
     {123},
     [](StateTest& t) { t.clickRow(1); },
     [](StateTest& t) { t.clickLength(7); },
     {C}},
    {"D_RestAppended", {}, nothing, [](StateTest& t) { t.enterRest(1); }, {D}},
    {"E_RestOnARow",
     {123, 50},
     [](StateTest& t) { t.clickRow(1); },
     [](StateTest& t) { t.enterRest(4); },
     {E}},
    {"FI_ClickOnTheEndLine", {123}, nothing, [](StateTest& t) { t.clickRow(2); }, {F, I}},
    {"FH_ClickOnThePendingEndLine",
     {123},
     [](StateTest& t) { t.clickKey(12); },
     [](StateTest& t) { t.clickRow(2); },
     {F, H}},
    {"GI_ClickOnARow", {123, 994}, nothing, [](StateTest& t) { t.clickRow(2); }, {G, I}},
    {"GH_ClickOnThePendingRow",
     {123, 994},
     [](StateTest& t) {
         // A length on row 2 leaves it pending, so the action clicks the row that is already
         // pending.
         t.clickRow(2);
         t.clickLength(2);
     },
     [](StateTest& t) { t.clickRow(2); },
     {G, H}},
    {"GJ_BlockSelected",
     {123, 994, 50},
     [](StateTest& t) { t.clickRow(1); },
     [](StateTest& t) { t.shiftClickRow(3); },
     {G, J}},
};

TEST_P(StateTest, EachEntryAndClickSetsItsCommandStates)
{
    // Each case runs twice, once from all-enabled and once from all-disabled, so a command the
    // action leaves alone ("-") must show up in one pass and not the other.
    for (const bool from : {true, false}) {
        SCOPED_TRACE(from ? "every command enabled before" : "every command disabled before");
        // The rows are loaded anew for each pass.
        loadRows(GetParam().rows);
        GetParam().before(*this);
        // Set after `before`, so the checked states come only from the action's calls.
        session.commands.set(CommandSettings{Setting(from), Setting(from), Setting(from), Setting(from),
                                             Setting(from), Setting(from), Setting(from), Setting(from),
                                             Setting(from), Setting(from), Setting(from), Setting(from)});

        GetParam().action(*this);

        EXPECT_EQ(commandStates(), expected(GetParam().settings, from));
        // None of these steps may show a message.
        EXPECT_EQ(messages.texts(), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(, StateTest, ::testing::ValuesIn(kStateCases), caseName);

// ---- Writing notes and rests --------------------------------------------------

TEST_F(EditorFixture, AKeyAndALengthInEitherOrderWriteOneNoteAndMoveToTheEndLine)
{
    // The note must come out the same whichever half is given first.
    for (const bool keyFirst : {true, false}) {
        SCOPED_TRACE(keyFirst ? "key first" : "length first");
        session.run(Command::New);
        if (keyFirst) {
            clickKey(12);
            clickLength(3);
        } else {
            clickLength(3);
            clickKey(12);
        }

        EXPECT_EQ(rows(), std::vector<RowCode>{123});
        // Row 1 is written as key 12 with length 3 (code 123); the empty string is the end line.
        EXPECT_EQ(list.texts(), (QStringList{QStringLiteral(" 001  　 ド　　     4分音符\r\n"), QString()}));
        // The entry moves to the new end line, which is row 2 and list index 1.
        EXPECT_EQ(session.document.CurrentRow, 2);
        EXPECT_EQ(session.document.EndRow, 2);
        EXPECT_EQ(list.selectedIndexes(), std::vector<int>{1});
        EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
        EXPECT_EQ(controls.pressedLengths(), std::vector<int>{});
        // Once the note is complete, the key and length choices are cleared.
        EXPECT_EQ(session.entryState.CurKey, kNoKey);
        EXPECT_EQ(session.entryState.CurLength, kNoLength);
        EXPECT_FALSE(session.entryState.EntryOpen);
        EXPECT_FALSE(session.document.Saved);
    }
}

TEST_F(EditorFixture, APendingRowShowsWhatIsKnownAndKeepsItsButtonPressed)
{
    loadRows({123});
    clickKey(17);
    // ScoreData is indexed by row number, so index 2 is the pending end-line row.
    EXPECT_EQ(session.document.ScoreData[2].code, kPendingRow);
    // The pending row shows the key's fields and a blank length.
    EXPECT_EQ(list.texts().at(1), composeRowText(2, {QStringLiteral("　"), QStringLiteral("ファ　"), {}}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{1});
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{17});
    EXPECT_TRUE(session.entryState.EntryOpen);

    // Another key keeps the row pending with the new key.
    clickKey(24);
    EXPECT_EQ(list.texts().at(1), composeRowText(2, {QStringLiteral("↑"), QStringLiteral("ド　　"), {}}));
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{24});
    EXPECT_EQ(session.entryState.CurKey, 24);

    // After New the score is empty; a length alone fills only the length field of row 1.
    session.run(Command::New);
    clickLength(6);
    EXPECT_EQ(list.texts(), QStringList{composeRowText(1, {{}, {}, QStringLiteral("付点2分音符")})});
    EXPECT_EQ(controls.pressedLengths(), std::vector<int>{6});
}

// On an existing note, a single key or length rewrites the row at once instead of starting a
// pending entry.
TEST_F(EditorFixture, AKeyOrALengthAloneChangesANoteInPlace)
{
    loadRows({123, 994});
    clickRow(1);

    clickKey(17);
    // Codes in these tests read as key times ten plus length. Key 17 turns 123 into 173, and then
    // length 7 gives 177.
    EXPECT_EQ(rows(), (std::vector<RowCode>{173, 994}));
    clickLength(7);
    EXPECT_EQ(rows(), (std::vector<RowCode>{177, 994}));

    EXPECT_EQ(list.texts().at(0), rowText(1, 177));
    // The entry stays on row 1 instead of moving on.
    EXPECT_EQ(session.document.CurrentRow, 1);
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
    EXPECT_EQ(controls.pressedLengths(), std::vector<int>{});
    EXPECT_FALSE(session.entryState.EntryOpen);
}

TEST_F(EditorFixture, ARestEndsAPendingRowAndDropsItsKeyOrLength)
{
    // Both halves are tried: a pending key and a pending length.
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key pending" : "length pending");
        loadRows({123, 50});
        // Row 2 holds 50; the rest replaces it, and the half-entry on it is discarded.
        clickRow(2);
        key ? clickKey(12) : clickLength(5);

        // The rest button shows pressed only while it is held; the entry happens on release.
        session.entry.pressRest(2);
        EXPECT_EQ(controls.pressedRests(), std::vector<int>{2});
        session.entry.releaseRest(2);

        // A rest with length 2 writes code 992.
        EXPECT_EQ(rows(), (std::vector<RowCode>{123, 992}));
        EXPECT_EQ(list.texts().at(1), rowText(2, 992));
        EXPECT_EQ(controls.pressedRests(), std::vector<int>{});
        EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
        EXPECT_EQ(controls.pressedLengths(), std::vector<int>{});
        EXPECT_EQ(session.entryState.CurKey, kNoKey);
        EXPECT_EQ(session.entryState.CurLength, kNoLength);
        EXPECT_FALSE(session.entryState.EntryOpen);
        // The entry moves on to row 3, the end line, at list index 2.
        EXPECT_EQ(session.document.CurrentRow, 3);
        EXPECT_EQ(list.selectedIndexes(), std::vector<int>{2});
    }
}

// ---- The 500-row limit --------------------------------------------------------

class FullScoreTest : public EditorFixture {
protected:
    // Fills every row up to kMaxRows, so the end line is row 501.
    void SetUp() override
    {
        EditorFixture::SetUp();
        loadRows(std::vector<RowCode>(kMaxRows, 123));
        // Saved is set true so each test can check that a refused entry does not mark the score as
        // changed.
        document().Saved = true;
        // Snapshot used to prove a refused entry leaves the list text unchanged.
        listBefore = list.texts();
    }
    QStringList listBefore;
};

// choiceKept shows the split: a refused key or length also drops a leftover key choice, while a
// refused rest keeps it and its pressed picture.
TEST_F(FullScoreTest, EveryEntryBeyondRow500IsRefused)
{
    const std::vector<Message> refusal{{kRowLimitMessage, MessageIcon::Error}};
    struct Entry {
        const char* name;
        std::function<void()> enter;
        bool choiceKept;
    };
    const Entry entries[] = {
        {"key", [&] { clickKey(12); }, false},
        {"length", [&] { clickLength(3); }, false},
        {"rest", [&] { enterRest(0); }, true},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        // A choice left over from before the limit was reached.
        entryState().CurKey = 20;
        // The button picture is set to match the leftover CurKey.
        controls.showKeyPicture(20, true);

        entry.enter();

        EXPECT_EQ(messages.takeShown(), refusal);
        EXPECT_EQ(list.texts(), listBefore);
        // Nothing is written on the end line, which stays code 0.
        EXPECT_EQ(session.document.ScoreData[501].code, 0);
        EXPECT_EQ(session.document.EndRow, 501);
        EXPECT_EQ(session.document.CurrentRow, 501);
        EXPECT_TRUE(session.document.Saved);
        EXPECT_EQ(session.entryState.CurKey, entry.choiceKept ? 20 : kNoKey);
        EXPECT_EQ(controls.pressedKeys(), entry.choiceKept ? std::vector<int>{20} : std::vector<int>{});
    }
}

// Row 500 is inside the limit, so overwriting it is allowed even though no row can be added.
TEST_F(FullScoreTest, Row500CanStillBeOverwritten)
{
    clickRow(500);
    clickKey(29); // a key alone changes the note
    enterRest(4);

    EXPECT_TRUE(messages.shown().empty());
    // Row 499 is untouched, and the rest with length 4 gives row 500 code 994.
    EXPECT_EQ(session.document.ScoreData[499].code, 123);
    EXPECT_EQ(session.document.ScoreData[500].code, 994);
    EXPECT_EQ(list.texts().at(499), rowText(500, 994));
    EXPECT_EQ(session.document.CurrentRow, 501);
    EXPECT_EQ(session.document.EndRow, 501);
    EXPECT_EQ(list.count(), 501);
}

// ---- List clicks ----------------------------------------------------------------

struct GuardCase {
    // Row given half an entry before the click.
    const char* name;
    int pendingRow;
    // True if that half is a key (12), false if it is a length (3).
    bool keyGiven;
    // The row clicked away to.
    int clickedRow;
    // The message the click must show: a missing length if a key was given, a missing pitch if a
    // length was given.
    QString message;
};

// Rows 1 to 3 and the end line 4.
const GuardCase kGuardCases[] = {
    {"KeyOnTheEndLineClickAbove", 4, true, 1, kNoLengthMessage},
    {"LengthOnARowClickBelow", 2, false, 4, kNoPitchMessage},
    {"KeyOnARowClickAbove", 3, true, 2, kNoLengthMessage},
};

// Cases use rows 123, 994 and the empty code 0, so the end line is row 4.
class GuardTest : public EditorFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, AClickAwayFromAPendingRowBringsTheSelectionBack)
{
    const GuardCase& c = GetParam();
    loadRows({123, 994, 0});
    clickRow(c.pendingRow);
    c.keyGiven ? clickKey(12) : clickLength(3);
    // Snapshots that prove the refused click changes no row, list text or command state.
    const auto before = session.document.ScoreData;
    const QStringList listBefore = list.texts();
    const std::string statesBefore = commandStates();

    clickRow(c.clickedRow);

    EXPECT_EQ(messages.shown(), std::vector<Message>{{c.message}});
    // The selection and caret return to the pending row's list index, which is the row number
    // minus one.
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{c.pendingRow - 1});
    EXPECT_EQ(list.caretIndex(), c.pendingRow - 1);
    EXPECT_EQ(session.document.CurrentRow, c.pendingRow);
    EXPECT_TRUE(session.entryState.EntryOpen);
    EXPECT_EQ(session.document.ScoreData, before);
    EXPECT_EQ(list.texts(), listBefore);
    EXPECT_EQ(commandStates(), statesBefore);

    // The pending row then still takes the missing half.
    c.keyGiven ? clickLength(3) : clickKey(12);
    // Key 12 and length 3 together give 123, whichever half came first.
    EXPECT_EQ(session.document.ScoreData[std::size_t(c.pendingRow)].code, 123);
}

INSTANTIATE_TEST_SUITE_P(, GuardTest, ::testing::ValuesIn(kGuardCases), caseName);

// The block is built from row 4 up to row 2, yet entry goes to the lowest-numbered row, whatever
// the click order.
TEST_F(EditorFixture, ABlockSelectionEntersAtItsFirstRow)
{
    loadRows({123, 994, 50, 70});
    clickRow(4);
    shiftClickRow(2);
    EXPECT_EQ(session.document.CurrentRow, 2);

    enterRest(0);
    // The rest with length 0 writes 990 on row 2; the other rows in the block are left as they
    // were.
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 990, 50, 70}));
}

TEST_F(EditorFixture, AClickThatLeavesNothingSelectedKeepsTheEntryRow)
{
    loadRows({123, 994, 50});
    clickRow(1);
    list.arrowDown(); // the keyboard moves the selection, not the entry row
    ctrlClickRow(2);  // and a control-click takes that selection away
    ASSERT_EQ(list.selectedIndexes(), std::vector<int>{});

    // With nothing selected, the entry row stays row 1, the last row clicked.
    EXPECT_EQ(session.document.CurrentRow, 1);
    enterRest(3);
    EXPECT_EQ(rows(), (std::vector<RowCode>{993, 994, 50}));
}

// A rebuild after the keyboard moved the selection away must still show the pending half on row 2.
TEST_F(EditorFixture, APendingRowLeftByTheKeyboardIsRebuiltAsItWasShown)
{
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key pending" : "length pending");
        loadRows({123, 994, 50});
        clickRow(2);
        key ? clickKey(5) : clickLength(0);
        const QString pendingText = list.itemText(1);
        list.arrowDown();

        // Rebuilds every list item from the document.
        session.view.showRows();

        EXPECT_EQ(list.itemText(1), pendingText);
        // Three rows plus the end line.
        EXPECT_EQ(list.count(), 4);
    }
}

// Each row left pending keeps what was chosen for it: a later pending entry elsewhere, and the
// rebuilds of the Deletes between, show each its own key or length.
TEST_F(EditorFixture, RowsLeftPendingEachKeepTheirOwnChoice)
{
    loadRows({994, 994, 50, 994, 50});
    clickRow(2);
    clickKey(5);
    list.arrowDown();
    session.run(Command::Delete); // the selected row 3 goes; the entry on row 2 ends, its code stays
    clickRow(3);
    clickLength(0);
    list.arrowDown();
    // Trace: deleting row 3 leaves {994, pending, 994, 50}; row 3 then gets a pending length, and
    // deleting row 4 leaves three rows.
    session.run(Command::Delete);

    ASSERT_EQ(rows(), (std::vector<RowCode>{994, kPendingRow, kPendingRow}));
    EXPECT_EQ(list.itemText(1), composeRowText(2, {lookup(OctaveMarks, 0), lookup(PitchNames, 5), {}}));
    EXPECT_EQ(list.itemText(2), composeRowText(3, {{}, {}, lookup(NoteLengthNames, 0)}));
}

// ---- Sound and busy times ------------------------------------------------------

std::uint32_t noteOn(int note) { return 0x7F0090u | std::uint32_t(note) << 8; }
// noteOn (above) and noteOff pack a MIDI short message with the status byte low, the note number
// in the second byte and the velocity in the third: 127 for note-on, 0 for note-off.
std::uint32_t noteOff(int note) { return 0x80u | std::uint32_t(note) << 8; }

// Key 12 sounds note 72 and key 29 sounds note 89, an offset of 60 from the key number.
TEST_F(EditorFixture, AKeySoundsWhileItIsHeldWhateverItsReleaseDoes)
{
    session.entry.pressKey(12);
    EXPECT_EQ(midi.takeMessages(), std::vector<std::uint32_t>{noteOn(72)});
    session.entry.releaseKey(12);
    EXPECT_EQ(midi.takeMessages(), std::vector<std::uint32_t>{noteOff(72)});

    // With key 12 pending, the next press first ends the pending key's note.
    session.entry.pressKey(29);
    EXPECT_EQ(midi.takeMessages(), (std::vector<std::uint32_t>{noteOff(72), noteOn(89)}));
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{29});

    // A refused entry still ends the note.
    document().CurrentRow = 501;
    session.entry.releaseKey(29);
    EXPECT_EQ(midi.takeMessages(), std::vector<std::uint32_t>{noteOff(89)});
}

// With no MIDI output, a key sends nothing, but the note is still written.
TEST_F(SilentEditorFixture, KeysAreSilentWithoutMidi)
{
    enterNote(12, 3);
    EXPECT_EQ(midi.messages, std::vector<std::uint32_t>{});
    EXPECT_EQ(rows(), std::vector<RowCode>{123});
}

TEST_F(EditorFixture, EveryEntryWhileBusyIsIgnored)
{
    // Each button is pressed and released, then the list is clicked, so every kind of entry is
    // tried.
    const auto entries = [&] {
        session.entry.pressKey(12);
        session.entry.releaseKey(12);
        session.entry.pressLength(3);
        session.entry.releaseLength(3);
        session.entry.pressRest(1);
        session.entry.releaseRest(1);
        list.click(0);
        session.entry.listClicked();
    };
    // The same steps enter a note and a rest while the window waits.
    loadRows({123, 994});
    entries();
    // Outside the busy scope the same steps append note 123 as row 3 and rest 991 as row 4.
    ASSERT_EQ(rows(), (std::vector<RowCode>{123, 994, 123, 991}));
    // Discards the first pass's sounds so the busy pass starts from an empty message list.
    midi.takeMessages();

    loadRows({123, 994});
    session.commands.set(after::Reset);
    {
        // The entries run while `playing` exists; once the block ends, the checks below see what
        // those ignored entries left.
        const Activity::Busy playing(activity());
        entries();
    }
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 994}));
    // The entry row is still the end line, row 3, after the two loaded rows.
    EXPECT_EQ(session.document.CurrentRow, 3);
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
    EXPECT_EQ(controls.pressedLengths(), std::vector<int>{});
    EXPECT_EQ(controls.pressedRests(), std::vector<int>{});
    EXPECT_EQ(midi.messages, std::vector<std::uint32_t>{});
    // The command states stay at their start-up set.
    EXPECT_EQ(commandStates(), kStartUpStates);
}

} // namespace
} // namespace tw::test

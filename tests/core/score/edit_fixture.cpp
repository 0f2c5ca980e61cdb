/*
 * Builds the helpers of the edit fixture: gtest printing of an EditState, the expected state of a
 * plain score, generated melodies, and vector joining. It also holds the EditTest methods that run
 * an edit and read the state back. expectState and state() fill the same fields, so operator==
 * compares a hand-written expectation with the live session, list and message box. expectState
 * leaves codesPastEnd empty and entryOpen false, which is what a score with nothing odd in it
 * shows.
 */
#include "edit_fixture.h"

#include "codecs/score/row_text.h"

namespace tw::test {
namespace {

// The table is indexed by the Edit value, so its order must match the enum: Insert, Delete, Copy,
// Paste, Undo.
constexpr Command commandOf(Edit edit)
{
    constexpr Command kCommands[] = {Command::Insert, Command::Delete, Command::Copy, Command::Paste,
                                     Command::Undo};
    return kCommands[int(edit)];
}

// Each element goes through gtest's UniversalPrint, so rows, ints and messages all print with
// their own printers.
template <typename T> void printList(const char* name, const std::vector<T>& values, std::ostream* os)
{
    *os << "\n  " << name << " {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        *os << (i ? ", " : "");
        ::testing::internal::UniversalPrint(values[i], os);
    }
    *os << '}';
}

} // namespace

void PrintTo(const EditState& state, std::ostream* os)
{
    printList("rows", state.rows, os);
    *os << "\n  EndRow " << state.endRow << ", CurrentRow " << state.currentRow
        << (state.entryOpen ? ", entry open" : "") << (state.saved ? ", saved" : ", not saved");
    printList("codes past the end line at", state.codesPastEnd, os);
    *os << "\n  list ";
    ::PrintTo(state.texts, os);
    printList("selected rows", state.selectedRows, os);
    *os << "\n  commands \"" << state.commands << '"';
    printList("messages", state.messages, os);
    *os << '\n';
}

// Row numbers start at 1, so rows[0] is shown as row 1. The trailing empty string stands for the
// blank end line.
QStringList listOf(const std::vector<RowCode>& rows)
{
    QStringList texts;
    for (std::size_t i = 0; i < rows.size(); ++i)
        texts << composeRowText(int(i) + 1, fieldsForCode(rows[i]));
    texts << QString();
    return texts;
}

EditState expectState(std::vector<RowCode> rows, int currentRow, std::vector<int> selectedRows, bool saved,
                      std::string commands, std::vector<Message> messages)
{
    EditState state;
    // The end line is one past the last row: six rows give EndRow 7.
    state.endRow = int(rows.size()) + 1;
    // The texts are built before the rows are moved out of the parameter.
    state.texts = listOf(rows);
    state.rows = std::move(rows);
    state.currentRow = currentRow;
    state.selectedRows = std::move(selectedRows);
    state.saved = saved;
    state.commands = std::move(commands);
    state.messages = std::move(messages);
    return state;
}

std::vector<RowCode> melody(int count)
{
    // Every key with one length, then every key with the next length, ...
    std::vector<RowCode> rows;
    for (int i = 0; i < count; ++i) {
        // The key cycles through every key from kFirstKey to kLastKey and the length steps up once
        // per full cycle, wrapping at kLengthCount. The code is key * 10 + length, so i = 0 gives
        // kFirstKey * 10.
        const int key = kFirstKey + i % (kLastKey - kFirstKey + 1);
        const int length = i / (kLastKey - kFirstKey + 1) % kLengthCount;
        rows.push_back(RowCode(key * 10 + length));
    }
    return rows;
}

std::vector<RowCode> operator+(std::vector<RowCode> a, const std::vector<RowCode>& b)
{
    // `a` is taken by value, so the caller's vector is left unchanged.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void EditTest::run(Edit edit)
{
    // A disabled command cannot be chosen: a case must only do what a user can.
    if (!session.commands.isEnabled(commandOf(edit)))
        ADD_FAILURE() << "edit " << int(edit) << " is disabled";
    // ADD_FAILURE does not stop the case, so the command still runs and the state check reports as
    // well.
    session.run(commandOf(edit));
}

EditState EditTest::state() const
{
    EditState state;
    state.rows = rows();
    state.endRow = session.document.EndRow;
    // Scans from the end line up to the last score entry for codes that are not empty, such as a
    // pending key entered on the end line.
    for (int i = session.document.EndRow; i < kScoreSize; ++i)
        if (session.document.ScoreData[std::size_t(i)].code != kEmptyRow)
            state.codesPastEnd.push_back(i);
    state.currentRow = session.document.CurrentRow;
    state.texts = list.texts();
    // The list gives 0-based indexes; adding 1 turns them into row numbers.
    for (const int index : list.selectedIndexes())
        state.selectedRows.push_back(index + 1);
    state.entryOpen = session.entryState.EntryOpen;
    state.saved = session.document.Saved;
    state.commands = commandStates();
    state.messages = messages.shown();
    return state;
}

} // namespace tw::test

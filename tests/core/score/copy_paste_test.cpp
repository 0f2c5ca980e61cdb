// Copy keeps the codes of the selected block; Paste inserts them at the current row.

#include "edit_fixture.h"

namespace tw::test {
namespace {

// The error Copy shows when the selected block is over the copy limit: the test below refuses 251
// rows, while the Exactly250 case copies 250 without a message.
const Message kCopyLimit{QStringLiteral("250行よりも多くコピーすることは出来ません"), MessageIcon::Error,
                         MessageButtons::Ok};
// The error Paste shows when the rows after pasting would pass 500: 499 rows plus a two-row block
// is refused, while 250 plus 250 is allowed.
const Message kPasteLimit{QStringLiteral("貼り付け後に500行を超えるので、貼り付けできません。"),
                          MessageIcon::Error, MessageButtons::Ok};

class CopyPasteTest : public EditTableTest {};

TEST_P(CopyPasteTest, EndsInTheExpectedState) { runCase(); }

const EditCase kCopyPasteCases[] = {
    {"RowsTwoToFourAtTheEndLine", kSixRows,
     [](EditTest& t) {
         t.select(2, 4);
         t.run(Edit::Copy);
         t.click(7);
         t.run(Edit::Paste);
     },
     expectState(kSixRows + std::vector<RowCode>{B, C, D}, 7, {7}, false, kAfterPaste)},
    {"AtRowOne", kSixRows,
     [](EditTest& t) {
         t.select(2, 4);
         t.run(Edit::Copy);
         t.click(1);
         t.run(Edit::Paste);
     },
     expectState(std::vector<RowCode>{B, C, D} + kSixRows, 1, {1}, false, kAfterPaste)},
    {"TwiceInARow", kSixRows,
     [](EditTest& t) {
         t.select(2, 4);
         t.run(Edit::Copy);
         t.click(7);
         t.run(Edit::Paste);
         // Row 7 is still current after the first Paste, so the second block goes in at row 7
         // ahead of the first. Both blocks are B, C, D, so the rows read the same either way.
         t.run(Edit::Paste);
     },
     expectState(kSixRows + std::vector<RowCode>{B, C, D, B, C, D}, 7, {7}, false, kAfterPaste)},
    {"EmptyRowsAsEmptyRows", kSixRows,
     [](EditTest& t) {
         // Row 5 is E, code 0, so the block shows that an empty row is pasted as an empty row and
         // is not dropped.
         t.select(5, 6);
         t.run(Edit::Copy);
         t.click(1);
         t.run(Edit::Paste);
     },
     expectState(std::vector<RowCode>{E, F} + kSixRows, 1, {1}, false, kAfterPaste)},
    // Selected from the end line up to row 5: the block counts as row 5 alone.
    {"ABlockRunningOntoTheEndLineCopiesItsFirstRow", kSixRows,
     [](EditTest& t) {
         t.select(7, 5);
         t.run(Edit::Copy);
         t.click(1);
         t.run(Edit::Paste);
     },
     expectState(std::vector<RowCode>{E} + kSixRows, 1, {1}, false, kAfterPaste)},
    {"Exactly250RowsReachingExactly500", melody(250),
     [](EditTest& t) {
         // Row 251 is the end line of 250 rows, so the paste appends and the score reaches exactly
         // 500 rows.
         t.select(1, 250);
         t.run(Edit::Copy);
         t.click(251);
         t.run(Edit::Paste);
     },
     expectState(melody(250) + melody(250), 251, {251}, false, kAfterPaste)},
    {"OneRowMoreThan500IsRefused", melody(499),
     [](EditTest& t) {
         t.select(1, 2);
         t.run(Edit::Copy);
         t.click(500);
         t.run(Edit::Paste);
     },
     expectState(melody(499), 500, {500}, true, "Insert Paste Tempo Open Exit New", {kPasteLimit})},
    {"CopyLeavesSavedAndTheSelectionAlone", kSixRows,
     [](EditTest& t) {
         // With no edit since loading, Saved stays true, and the three-row selection and current
         // row 2 are untouched.
         t.select(2, 4);
         t.run(Edit::Copy);
     },
     expectState(kSixRows, 2, {2, 3, 4}, true, "Delete Copy Paste Tempo Open Exit New")},
    {"CopyAfterAnEditTurnsUndoOff", kSixRows,
     [](EditTest& t) {
         // The Insert clears Saved and enables Undo; the expected command states show that the
         // Copy afterwards leaves Undo off.
         t.click(1);
         t.run(Edit::Insert);
         t.select(3, 5);
         t.run(Edit::Copy);
     },
     expectState(std::vector<RowCode>{0} + kSixRows, 3, {3, 4, 5}, false,
                 "Delete Copy Paste Tempo Open Save Exit New")},
};

INSTANTIATE_TEST_SUITE_P(, CopyPasteTest, ::testing::ValuesIn(kCopyPasteCases), caseName);

TEST_F(EditTest, CopyOf251RowsIsRefusedAndTheEarlierCopyStillPastes)
{
    // With 260 rows, a 251-row block fits with rows to spare, so only the copy limit can refuse
    // it.
    const std::vector<RowCode> score = melody(260);
    loadRows(score);
    select(3, 4);
    run(Edit::Copy);
    select(1, 251);
    // Taken before the refused Copy, so the expected state differs only by the added message.
    EditState expected = state();

    run(Edit::Copy);

    expected.messages.push_back(kCopyLimit);
    EXPECT_EQ(state(), expected);

    // Row 261 is the end line, so the paste appends score[2] and score[3], which are rows 3 and 4
    // from the first Copy.
    click(261);
    run(Edit::Paste);
    EXPECT_EQ(rows(), (score + std::vector<RowCode>{score[2], score[3]}));
}

TEST_F(EditTest, AfterNewPasteIsOffWithTheBufferKeptAndANewCopyPastes)
{
    loadRows(kSixRows);
    select(2, 4);
    run(Edit::Copy);

    session.run(Command::New);

    EXPECT_EQ(commandStates(), kStartUpStates);

    enterNote(12, 3);
    enterNote(14, 5);
    click(1);
    run(Edit::Copy);
    click(3);
    run(Edit::Paste);
    EXPECT_EQ(state(), expectState({123, 145, 123}, 3, {3}, false, kAfterPaste));
}

} // namespace
} // namespace tw::test

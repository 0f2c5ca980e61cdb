// Without a current row or a selection the edit commands do nothing.

#include "edit_fixture.h"

namespace tw::test {
namespace {

// Without a selected block or a current row, an edit has nothing to act on.
// Entry 0 of the score holds the snapshot's row count and must never become a row.
class NoRowTest : public EditTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(NoRowTest, TheCommandDoesNothingAndSaysNothing)
{
    loadRows(kSixRows);
    select(2, 3);
    run(Edit::Copy);
    click(2);
    run(Edit::Insert); // entry 0 now holds 7
    // Nothing selected, and no current row.
    list.ctrlClick(1);
    document().CurrentRow = 0;
    const EditState before = state();
    const auto score = session.document.ScoreData;

    run(GetParam());

    EXPECT_EQ(state(), before);
    EXPECT_EQ(session.document.ScoreData, score);
    // The copy is the one of before: a paste at row 2 inserts rows 2 and 3 of the six.
    click(2);
    run(Edit::Paste);
    EXPECT_EQ(rows(), (std::vector<RowCode>{A, B, C, E, B, C, D, E, F}));
}

std::string editName(const ::testing::TestParamInfo<Edit>& info)
{
    static const char* const kNames[] = {"Insert", "Delete", "Copy", "Paste", "Undo"};
    return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, NoRowTest, ::testing::Values(Edit::Insert, Edit::Delete, Edit::Copy, Edit::Paste),
                         editName);

} // namespace
} // namespace tw::test

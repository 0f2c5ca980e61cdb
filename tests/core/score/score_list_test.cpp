// The list operations: row texts, selecting a row, the selected range.

#include "support/editor_fixture.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

// Expected item text: a space, the row number padded to three digits with zeros, two spaces, the
// fields, then CRLF. Row 1 starts " 001  ".
QString row(int number, const QString& fields)
{
    return QStringLiteral(" %1  ").arg(number, 3, 10, QLatin1Char('0')) + fields + QStringLiteral("\r\n");
}

// Blank field used in the empty-row and rest texts below.
const QString kEightBlanks = QStringLiteral("        ");
// Stands in the first field of a rest row.
const QString kRestMark = QStringLiteral("   ");

TEST_F(EditorFixture, RebuildShowsEveryRowAndTheBlankEndLine)
{
    // A note, an empty row (0) and a rest (994); the end line shows as an empty string.
    loadRows({50, 0, 994});

    EXPECT_EQ(list.texts(),
              (QStringList{row(1, QStringLiteral("↓ ファ　    16分音符")), row(2, u' ' + kEightBlanks + u' '),
                           row(3, kRestMark + u' ' + kEightBlanks + u' ' + QStringLiteral("  全休符")),
                           QString()}));
}

TEST_F(EditorFixture, AWrittenRowShowsAtOnceAndTheEndLineMovesOn)
{
    loadRows({50, 123});

    // ScoreData is indexed by row number, so index 1 is row 1, and showRow refreshes only that
    // item.
    document().ScoreData[1] = Row{noteCode(24, 7)};
    session.view.showRow(1);
    // Written on the end line, the row gets a new end line after it.
    document().ScoreData[3] = Row{restCode(1)};
    // EndRow must already be 4 when row 3 is shown, so a blank end line is added after it.
    document().EndRow = 4;
    session.view.showRow(3);

    EXPECT_EQ(list.texts(),
              (QStringList{row(1, QStringLiteral("↑ ド　　      全音符")),
                           row(2, QStringLiteral("　 ド　　     4分音符")),
                           row(3, kRestMark + u' ' + kEightBlanks + u' ' + QStringLiteral(" 8分休符")),
                           QString()}));
}

TEST_F(EditorFixture, SelectRowInTheMiddleSelectsThatRowAlone)
{
    loadRows({50, 123, 994, 70});
    // Starts from a multi-row selection, so selectRow has to clear it.
    list.shiftClickTo(0);

    session.view.selectRow(3);

    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{2});
    EXPECT_EQ(list.caretIndex(), 2);
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(EditorFixture, SelectRowOnTheLastItemLeavesTheItemAboveSelected)
{
    loadRows({50, 123});

    // Row 3 is the end line, the last item, and selectRow leaves index 1, the item above,
    // selected.
    session.view.selectRow(3);
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{1});

    // Hence the end line is selected by a line of its own.
    session.view.selectLine(3);
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{2});
}

struct RangeCase {
    const char* name;
    std::vector<int> selectedRows;
    SelectedRange expected;
};

// Five rows and the end line (row 6).
const RangeCase kRanges[] = {
    {"Nothing", {}, {0, 0}},       {"OneRow", {2}, {2, 2}},
    {"Block", {3, 4, 5}, {3, 5}},  {"BlockOntoTheEndLine", {3, 4, 5, 6}, {3, 3}},
    {"EndLineAlone", {6}, {6, 6}}, {"FirstOfTwoBlocks", {1, 2, 4, 5}, {1, 2}},
};

class RangeTest : public EditorFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, GetSelectedRangeGivesTheFirstBlock)
{
    // Five rows, so the end line is row 6 at index 5.
    loadRows({50, 123, 994, 70, 0});
    // Ctrl-clicking toggles an item, so each case starts with nothing selected.
    list.ctrlClick(5); // deselects the end line
    // Row r is list index r - 1.
    for (int r : GetParam().selectedRows)
        list.ctrlClick(r - 1);

    EXPECT_EQ(session.view.selectedRange(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, RangeTest, ::testing::ValuesIn(kRanges), caseName);

} // namespace
} // namespace tw::test

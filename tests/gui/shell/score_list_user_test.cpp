// The score list widget over a score view must behave as the list user that the editor's tests
// click with: the same steps, by the mouse and the keys on the widget and by the helper on a
// second view of the same rows, leave the same caret and the same selected lines.

#include "core/score/score_view.h"
#include "gui/score_list_widget.h"
#include "support/case_name.h"
#include "support/score_list_user.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace tw::gui {
namespace {

enum class Op {
    SelectRow,
    SelectLine, // what the editor does
    Click,
    ShiftClick,
    CtrlClick,
    ArrowDown,
    ArrowUp,
    Type // what the user does
};

struct Step {
    Op op;
    int line = 0;
};

struct Scenario {
    const char* name;
    int rows; //!< rows of the score; the list has one more line, the end line
    std::vector<Step> steps;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

//! What both lists must agree on after every step.
struct ListState {
    int caret;
    std::vector<int> selected;
    friend bool operator==(const ListState&, const ListState&) = default;
};

void PrintTo(const ListState& s, std::ostream* os)
{
    *os << "caret " << s.caret << ", selected {";
    for (int i : s.selected)
        *os << ' ' << i;
    *os << " }";
}

ListState stateOf(const test::ScoreListUser& list) { return {list.caretIndex(), list.selectedIndexes()}; }

//! A score of `rows` quarter notes on a view of its own.
struct Score {
    explicit Score(int rows)
    {
        for (int row = 1; row <= rows; ++row)
            document.ScoreData[std::size_t(row)] = Row::note(12 + row % 12, 3);
        document.EndRow = rows + 1;
        view.showRows();
    }
    Document document;
    ScoreView view{document};
    test::ScoreListUser list{view};
};

class ScoreListUserTest : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override
    {
        widget.setModel(&shown.view.model());
        widget.setSelectionModel(&shown.view.selection());
        widget.resize(240, 400);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.setFocus();
    }

    void click(int line, Qt::KeyboardModifiers modifiers)
    {
        const QModelIndex index = widget.model()->index(line, 0);
        widget.scrollTo(index);
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, modifiers, widget.visualRect(index).center());
    }

    void apply(const Step& step)
    {
        switch (step.op) {
        case Op::SelectRow:
            helped.view.selectRow(step.line + 1);
            shown.view.selectRow(step.line + 1);
            break;
        case Op::SelectLine:
            helped.view.selectLine(step.line + 1);
            shown.view.selectLine(step.line + 1);
            break;
        case Op::Click:
            helped.list.click(step.line);
            click(step.line, Qt::NoModifier);
            break;
        case Op::ShiftClick:
            helped.list.shiftClickTo(step.line);
            click(step.line, Qt::ShiftModifier);
            break;
        case Op::CtrlClick:
            helped.list.ctrlClick(step.line);
            click(step.line, Qt::ControlModifier);
            break;
        case Op::ArrowDown:
            helped.list.arrowDown();
            QTest::keyClick(&widget, Qt::Key_Down);
            break;
        case Op::ArrowUp:
            helped.list.arrowUp();
            QTest::keyClick(&widget, Qt::Key_Up);
            break;
        case Op::Type:
            // Typed characters, the blank among them, and the keys across a line do nothing.
            QTest::keyClicks(&widget, QStringLiteral("0 1a"));
            QTest::keyClick(&widget, Qt::Key_Left);
            QTest::keyClick(&widget, Qt::Key_Right);
            break;
        }
    }

    Score helped{GetParam().rows};
    Score shown{GetParam().rows};
    ScoreListWidget widget;
};

TEST_P(ScoreListUserTest, AgreesWithTheWidgetAfterEveryStep)
{
    const Scenario& scenario = GetParam();
    for (std::size_t n = 0; n < scenario.steps.size(); ++n) {
        apply(scenario.steps[n]);
        ASSERT_EQ(stateOf(shown.list), stateOf(helped.list)) << "after step " << n;
    }
}

const Scenario Scenarios[]{
    {"EditorSelectionsSelectTheLineAlone",
     4,
     {{Op::Click, 1}, {Op::ShiftClick, 3}, {Op::SelectRow, 2}, {Op::CtrlClick, 0}, {Op::SelectLine, 4}}},
    // Right after a control-click the editor selects while the key is still held; that must
    // not toggle or extend the selection.
    {"EditorSelectsRightAfterAControlClick",
     4,
     {{Op::Click, 0}, {Op::CtrlClick, 2}, {Op::SelectRow, 3}, {Op::CtrlClick, 1}, {Op::SelectRow, 1}}},
    {"AShiftClickReachesFromTheUsersAnchor", 5, {{Op::Click, 1}, {Op::SelectRow, 3}, {Op::ShiftClick, 4}}},
    {"SelectRowOnTheEndLineLeavesTheOneAboveSelected", 2, {{Op::SelectRow, 2}, {Op::SelectLine, 2}}},
    {"TheEndLineAloneOnlyBecomesTheCaret", 0, {{Op::SelectLine, 0}, {Op::Click, 0}, {Op::SelectRow, 0}}},
    {"NoMovePastTheFirstOrTheLastLine", 2, {{Op::Click, 0}, {Op::ArrowUp}, {Op::Click, 2}, {Op::ArrowDown}}},
    {"UserSelectionsAndArrowKeys",
     5,
     {{Op::Click, 4},
      {Op::ShiftClick, 1},
      {Op::CtrlClick, 5},
      {Op::CtrlClick, 2},
      {Op::ArrowDown},
      {Op::ShiftClick, 5},
      {Op::ArrowUp},
      {Op::ArrowUp}}},
    {"TypedCharactersDoNothing", 11, {{Op::Click, 3}, {Op::Type}, {Op::ShiftClick, 5}, {Op::Type}}},
};

INSTANTIATE_TEST_SUITE_P(Steps, ScoreListUserTest, ::testing::ValuesIn(Scenarios), test::caseName);

} // namespace
} // namespace tw::gui

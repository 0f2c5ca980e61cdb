// The score list adapter over the real list widget must behave as the fake
// that the editor's tests use: the same steps leave the same caret and the
// same selected items.

#include "gui/score_list_adapter.h"
#include "gui/score_list_widget.h"
#include "support/fake_score_list.h"
#include "support/case_name.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::gui {
namespace {

// The first six operations are the editor's calls, made on the fake and through the adapter. The
// last six are user input, made on the fake and as real mouse and key events on the widget.
enum class Op {
    Insert,
    Remove,
    Clear,
    SetCaret,
    Down,
    Up, // what the editor does
    Click,
    ShiftClick,
    CtrlClick,
    ArrowDown,
    ArrowUp,
    Type // what the user does
};

struct Step {
    Op op;
    int index = 0;
};

struct Scenario {
    const char* name;
    // The items are inserted through the same Insert step as the scenario's own, so both lists
    // start alike.
    int items; //!< items inserted before the steps
    std::vector<Step> steps;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

//! What both lists must agree on after every step.
struct ListState {
    int count;
    int caret;
    std::vector<int> selected;
    friend bool operator==(const ListState&, const ListState&) = default;
};

void PrintTo(const ListState& s, std::ostream* os)
{
    *os << "count " << s.count << ", caret " << s.caret << ", selected {";
    for (int i : s.selected)
        *os << ' ' << i;
    *os << " }";
}

// Reads either list through the shared ScoreListPort interface, which is what lets one function
// compare the fake with the adapter.
ListState stateOf(const ScoreListPort& list)
{
    ListState state{list.count(), list.caretIndex(), {}};
    for (int i = 0; i < list.count(); ++i)
        if (list.isSelected(i))
            state.selected.push_back(i);
    return state;
}

// Zero-padded to three digits, so item 7 reads " 007  row" with CR LF, in the shape of a real row
// text.
QString itemText(int i) { return QStringLiteral(" %1  row\r\n").arg(i, 3, 10, QLatin1Char('0')); }

class ScoreListAdapterTest : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override
    {
        // The size is fixed and the widget exposed before any step, since mouse clicks need a
        // visible viewport with item geometry.
        widget.resize(240, 400);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    void click(int index, Qt::KeyboardModifiers modifiers)
    {
        QListWidgetItem* item = widget.item(index);
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on it
        // even when it lies below the visible rows.
        widget.scrollToItem(item);
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, modifiers, widget.visualItemRect(item).center());
    }

    void apply(const Step& step)
    {
        // Each step goes to the fake first and then to the real widget, through the adapter or as
        // simulated input.
        switch (step.op) {
        case Op::Insert:
            fake.insertItem(step.index, itemText(step.index));
            adapter.insertItem(step.index, itemText(step.index));
            break;
        case Op::Remove:
            fake.removeItem(step.index);
            adapter.removeItem(step.index);
            break;
        case Op::Clear:
            fake.clear();
            adapter.clear();
            break;
        case Op::SetCaret:
            fake.setCaretIndex(step.index);
            adapter.setCaretIndex(step.index);
            break;
        case Op::Down:
            fake.moveCaretDown();
            adapter.moveCaretDown();
            break;
        case Op::Up:
            fake.moveCaretUp();
            adapter.moveCaretUp();
            break;
        case Op::Click:
            fake.click(step.index);
            click(step.index, Qt::NoModifier);
            break;
        case Op::ShiftClick:
            fake.shiftClickTo(step.index);
            click(step.index, Qt::ShiftModifier);
            break;
        case Op::CtrlClick:
            fake.ctrlClick(step.index);
            click(step.index, Qt::ControlModifier);
            break;
        case Op::ArrowDown:
            fake.arrowDown();
            QTest::keyClick(&widget, Qt::Key_Down);
            break;
        case Op::ArrowUp:
            fake.arrowUp();
            QTest::keyClick(&widget, Qt::Key_Up);
            break;
        case Op::Type:
            // Typed characters, the blank among them, do nothing at all.
            QTest::keyClicks(&widget, QStringLiteral("0 1a"));
            break;
        }
    }

    test::FakeScoreList fake;
    // The widget is declared before the adapter, so it is built first and the adapter's reference
    // to it is valid from construction.
    ScoreListWidget widget;
    ScoreListAdapter adapter{widget};
};

TEST_P(ScoreListAdapterTest, AgreesWithTheFakeAfterEveryStep)
{
    const Scenario& scenario = GetParam();
    for (int i = 0; i < scenario.items; ++i)
        apply({Op::Insert, i});
    ASSERT_EQ(stateOf(adapter), stateOf(fake)) << "after filling";
    // Comparing after every step lets a failure name the step index where the two lists first
    // disagree.
    for (std::size_t n = 0; n < scenario.steps.size(); ++n) {
        apply(scenario.steps[n]);
        ASSERT_EQ(stateOf(adapter), stateOf(fake)) << "after step " << n;
    }
    // Item texts are compared once at the end, after all insertions and removals, to show that
    // both kept the same items in the same order.
    for (int i = 0; i < fake.count(); ++i)
        EXPECT_EQ(adapter.itemText(i), fake.itemText(i));
}

// Each scenario names the rule it checks; the index defaults to 0 for steps that take none.
const Scenario Scenarios[]{
    {"CaretMovesSelectOnlyTheCaretItem",
     5,
     {{Op::Click, 1}, {Op::ShiftClick, 3}, {Op::Down}, {Op::Up}, {Op::Up}}},
    // Right after a control-click the editor moves the caret while the key is
    // still held; the move must not toggle or extend the selection.
    {"CaretMovesRightAfterAControlClick",
     5,
     {{Op::Click, 0}, {Op::CtrlClick, 2}, {Op::Down}, {Op::CtrlClick, 1}, {Op::Up}}},
    {"SelectRowOnTheLastItemLeavesTheOneAboveSelected",
     3,
     {{Op::SetCaret, 2}, {Op::Down}, {Op::Up}, {Op::Down}}},
    {"NoMovePastTheFirstItem", 3, {{Op::Click, 0}, {Op::Up}, {Op::SetCaret, 0}, {Op::Up}}},
    {"WithoutACaretTheFirstMoveLandsOnTheFirstItem", 3, {{Op::Up}, {Op::Clear}, {Op::Insert, 0}, {Op::Down}}},
    {"SettingTheCaretKeepsTheSelection", 5, {{Op::Click, 0}, {Op::SetCaret, 3}, {Op::Down}}},
    {"SelectionAndCaretFollowInsertsAndRemovals",
     5,
     {{Op::Click, 2},
      {Op::Insert, 0},
      {Op::Remove, 0},
      {Op::Insert, 4},
      {Op::Remove, 2},
      {Op::Click, 0},
      {Op::Remove, 0},
      {Op::Clear}}},
    {"UserSelectionsAndArrowKeys",
     6,
     {{Op::Click, 4},
      {Op::ShiftClick, 1},
      {Op::CtrlClick, 5},
      {Op::CtrlClick, 2},
      {Op::ArrowDown},
      {Op::ShiftClick, 5},
      {Op::ArrowUp},
      {Op::ArrowUp}}},
    {"TypedCharactersDoNothing", 12, {{Op::Click, 3}, {Op::Type}, {Op::ShiftClick, 5}, {Op::Type}}},
};

INSTANTIATE_TEST_SUITE_P(Steps, ScoreListAdapterTest, ::testing::ValuesIn(Scenarios), test::caseName);

} // namespace
} // namespace tw::gui

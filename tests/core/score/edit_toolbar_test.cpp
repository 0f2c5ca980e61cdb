// The five edit images follow the toolbar's press and release protocol, their
// menu entries run the commands, and without a current row or a selection the
// commands do nothing.

#include "edit_fixture.h"

namespace tw::test {
namespace {

using Log = std::vector<std::pair<ToolImage, ShownPicture>>;

struct Tool {
    const char* name;
    Edit edit;
    ToolImage image;
    //! Brings the score where the command changes something visible.
    void (*prepare)(EditTest&);
    friend void PrintTo(const Tool& tool, std::ostream* os) { *os << tool.name; }
};

const Tool kTools[] = {
    {"Insert", Edit::Insert, ToolImage::Insert, [](EditTest& t) { t.click(2); }},
    {"Delete", Edit::Delete, ToolImage::Del, [](EditTest& t) { t.select(2, 4); }},
    {"Copy", Edit::Copy, ToolImage::Copy, [](EditTest& t) { t.select(2, 4); }},
    {"Paste", Edit::Paste, ToolImage::Paste,
     [](EditTest& t) { t.select(2, 4); t.run(Edit::Copy); t.click(7); }},
    {"Undo", Edit::Undo, ToolImage::Undo,
     [](EditTest& t) { t.click(2); t.run(Edit::Insert); }},
};

enum class Gesture { RightButton, ReleasedOutside, MiddleButton, MenuEntry };

struct GestureCase {
    const char* name;
    Gesture gesture;
    bool runs;
    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

const GestureCase kGestures[] = {
    {"RightButtonDoesNothing", Gesture::RightButton, false},
    {"ReleaseOutsideOnlyRestoresThePicture", Gesture::ReleasedOutside, false},
    {"MiddleButtonRuns", Gesture::MiddleButton, true},
    {"MenuEntryRuns", Gesture::MenuEntry, true},
};

class EditToolbarTest : public EditTest,
                        public ::testing::WithParamInterface<std::tuple<Tool, GestureCase>> {};

TEST_P(EditToolbarTest, RunsTheCommandOnlyWhenItShould)
{
    const auto& [tool, gesture] = GetParam();
    loadRows(kSixRows);
    tool.prepare(*this);
    const EditState before = state();
    controls.clearPictureLog();

    switch (gesture.gesture) {
    case Gesture::RightButton:
        press(tool.edit, MouseButton::Right, 300, 200);
        release(tool.edit, MouseButton::Right, 300, 200);
        break;
    case Gesture::ReleasedOutside:
        press(tool.edit, MouseButton::Left, 300, 200);
        release(tool.edit, MouseButton::Left, 300, 451);
        break;
    case Gesture::MiddleButton:
        press(tool.edit, MouseButton::Middle, 300, 200);
        release(tool.edit, MouseButton::Middle, 600, 450);
        break;
    case Gesture::MenuEntry:
        chooseMenuEntry(tool.edit);
        break;
    }

    // The first pictures shown; a command that runs shows its own states after them.
    const Log& log = controls.pictureLog();
    const auto first = [&log](std::size_t n) { return Log(log.begin(), log.begin() + std::min(log.size(), n)); };
    const std::pair pressed{tool.image, ShownPicture{{tool.image}, Look::Pressed}};
    const std::pair normal{tool.image, ShownPicture{{tool.image}, Look::Normal}};
    switch (gesture.gesture) {
    case Gesture::RightButton: EXPECT_EQ(log, Log{}); break;
    case Gesture::ReleasedOutside: EXPECT_EQ(log, (Log{pressed, normal})); break;
    case Gesture::MiddleButton: EXPECT_EQ(first(2), (Log{pressed, normal})); break;
    case Gesture::MenuEntry: EXPECT_EQ(first(1), Log{normal}); break;
    }
    if (gesture.runs)
        EXPECT_NE(state(), before);
    else
        EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(, EditToolbarTest,
                         ::testing::Combine(::testing::ValuesIn(kTools), ::testing::ValuesIn(kGestures)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
                         });

// Without a selected block or a current row, an edit has nothing to act on.
// Entry 0 of the score holds the snapshot's row count and must never become a row.
class NoRowTest : public EditTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(NoRowTest, TheCommandDoesNothingAndSaysNothing)
{
    loadRows(kSixRows);
    select(2, 3);
    run(Edit::Copy);
    click(2);
    run(Edit::Insert);  // entry 0 now holds 7
    // Nothing selected, and no current row.
    list.ctrlClick(1);
    document().CurrentRow = 0;
    const EditState before = state();
    const auto score = editor.document().ScoreData;
    const auto buffer = probe.CopyBuffer();
    const auto snapshot = probe.UndoData();

    run(GetParam());

    EXPECT_EQ(state(), before);
    EXPECT_EQ(editor.document().ScoreData, score);
    EXPECT_EQ(probe.CopyBuffer(), buffer);
    EXPECT_EQ(probe.CopyBuffer().size(), 2u);
    EXPECT_EQ(probe.UndoData(), snapshot);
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

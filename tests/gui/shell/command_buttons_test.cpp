// The commands as the window offers them: one action per command, shared by its menu entry
// and its toolbar button, and the buttons' answers to the mouse.

#include "gui/art/artwork.h"
#include "gui/command_registry.h"
#include "gui/shell/main_window_fixture.h"
#include "gui/tool_images.h"
#include "support/case_name.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace tw::gui {
namespace {

//! Whether one of the window's menus holds `action` itself.
bool inAMenu(const QWidget& window, const QAction* action)
{
    // findChildren searches recursively, so submenus count too. contains compares pointers, so
    // only this exact QAction matches, not a copy with the same text.
    for (const QMenu* menu : window.findChildren<QMenu*>())
        if (menu->actions().contains(action))
            return true;
    return false;
}

class CommandActionsTest : public MainWindowTest {
protected:
    //! Every command whose button and action disagree on the enabled state or the tooltip.
    QStringList disagreements() const
    {
        QStringList out;
        // Commands without a tool have no button and are skipped. A command is listed once,
        // whether one property differs or both do.
        for (const CommandInfo& info : kCommandRegistry) {
            if (!info.tool)
                continue;
            const QAction* action = window.widgets().action(info.command);
            // The button is looked up by the tool's drawing, not by its name.
            const PictureButton* button = window.widgets().tool(info.tool->drawing);
            if (button->isEnabled() != action->isEnabled() || button->toolTip() != action->toolTip())
                out << QLatin1String(info.name);
        }
        return out;
    }
};

TEST_F(CommandActionsTest, TheMenuEntryAndTheButtonOfEveryCommandAreOneAction)
{
    for (const CommandInfo& info : kCommandRegistry) {
        SCOPED_TRACE(info.name);
        QAction* action = window.widgets().action(info.command);
        ASSERT_NE(action, nullptr);
        // Exactly one QAction in the window carries the command's name, so the menu entry and the
        // button cannot hold separate copies.
        EXPECT_EQ(window.findChildren<QAction*>(QLatin1String(info.name)), QList<QAction*>{action});
        // Only the play command has no menu entry; it is the window's own, for its key.
        EXPECT_EQ(inAMenu(window, action), info.command != Command::Play);
        if (info.command == Command::Play) {
            // The play action sits in the window's own action list, which is where its shortcut
            // takes effect.
            EXPECT_TRUE(window.actions().contains(action));
        }
        if (info.tool) {
            EXPECT_EQ(control(QLatin1String(info.tool->name))->defaultAction(), action);
        }
        // Key_unknown means the command has no shortcut, and then nothing more is checked.
        if (info.shortcut.key() != Qt::Key_unknown) {
            EXPECT_EQ(action->shortcut(), QKeySequence(info.shortcut));
            if (info.tool) {
                // The tooltip must end with the shortcut's native text and ')'. For example,
                // "演奏を開始する (F5)" ends in "F5)".
                EXPECT_TRUE(action->toolTip().endsWith(
                    QKeySequence(info.shortcut).toString(QKeySequence::NativeText) + u')'))
                    << action->toolTip().toStdString();
            }
        }
    }
}

TEST_F(CommandActionsTest, TheButtonsFollowTheirActionsThroughEveryState)
{
    Session& session = window.session();
    // The first of three states: a fresh window where Save is disabled.
    ASSERT_FALSE(window.widgets().action(Command::Save)->isEnabled()) << "nothing to save yet";
    EXPECT_EQ(disagreements(), QStringList{});

    // Key 12 and then length 3 enter a row, which enables Save: the second state.
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    ASSERT_TRUE(session.commands.isEnabled(Command::Save));
    EXPECT_TRUE(control(QStringLiteral("imgSave"))->isEnabled());
    EXPECT_EQ(disagreements(), QStringList{});

    // The third state: during playback Save is off, while Play stays on so that it can stop the
    // melody.
    whilePlaying([&] {
        EXPECT_FALSE(control(QStringLiteral("imgSave"))->isEnabled());
        EXPECT_TRUE(control(QStringLiteral("imgPlay"))->isEnabled());
        EXPECT_EQ(disagreements(), QStringList{});
    });
    EXPECT_EQ(disagreements(), QStringList{});
}

TEST_F(CommandActionsTest, ThePlayButtonShowsTheStopDrawingWhileAMelodyPlays)
{
    // Compares the play button's current pixmap with the Normal look of the given picture store.
    const auto shows = [this](PictureStore store) {
        return control(QStringLiteral("imgPlay"))->pixmap().toImage()
            == toolPicture(store, Look::Normal).toImage();
    };
    const QAction* play = window.widgets().action(Command::Play);
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    EXPECT_TRUE(shows({ToolImage::Play}));
    EXPECT_EQ(play->toolTip(), QStringLiteral("演奏を開始する (F5)"));
    whilePlaying([&] {
        EXPECT_TRUE(shows(kStopPictures));
        EXPECT_EQ(play->toolTip(), QStringLiteral("演奏を停止する (F5)"));
    });
    EXPECT_TRUE(shows({ToolImage::Play}));
    EXPECT_EQ(play->toolTip(), QStringLiteral("演奏を開始する (F5)"));
}

// ---- The mouse on a toolbar button -------------------------------------------------------

struct Gesture {
    const char* name;
    Qt::MouseButton button;
    QPoint releasedAt; //!< on the 48 x 48 button
    bool pressesIt;
    bool runs;
};

// The press always happens at the centre, and only the release point varies. (48, 48) still runs,
// while (49, 24) and (24, -1) do not. Middle acts as left, and right neither presses nor runs.
const Gesture kGestures[] = {
    {"LeftClick", Qt::LeftButton, {24, 24}, true, true},
    {"MiddleButtonActsAsTheLeft", Qt::MiddleButton, {24, 24}, true, true},
    {"ReleasedOnTheFarCorner", Qt::LeftButton, {48, 48}, true, true},
    {"ReleasedBesideIt", Qt::LeftButton, {49, 24}, true, false},
    {"ReleasedAboveIt", Qt::LeftButton, {24, -1}, true, false},
    {"RightButtonDoesNothing", Qt::RightButton, {24, 24}, false, false},
};

class ToolButtonGesture : public MainWindowTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ToolButtonGesture, PressesAndRunsOnlyAsQtButtonsDo)
{
    const Gesture& gesture = GetParam();
    // Open, with the smoke beside it; the fake dialog answers with a cancel.
    PictureButton* open = control(QStringLiteral("imgOpen"));
    auto* smoke = window.findChild<QLabel*>(QStringLiteral("imgKemuri1"));
    QSignalSpy triggered(window.widgets().action(Command::Open), &QAction::triggered);
    ASSERT_FALSE(smoke->isVisible());

    QTest::mousePress(open, gesture.button, {}, QPoint(24, 24));
    EXPECT_EQ(open->isDown(), gesture.pressesIt);
    // The smoke label is visible exactly while the button is held down.
    EXPECT_EQ(smoke->isVisible(), gesture.pressesIt);
    if (gesture.pressesIt) {
        EXPECT_EQ(open->pixmap().toImage(), toolPicture({ToolImage::Open}, Look::Pressed).toImage());
    }
    // The pointer leaving the button changes nothing until the release.
    QTest::mouseMove(open, QPoint(80, 80));
    EXPECT_EQ(open->isDown(), gesture.pressesIt);
    QTest::mouseRelease(open, gesture.button, {}, gesture.releasedAt);

    // Whatever the gesture, a release leaves the button up, the smoke hidden and the Normal
    // picture back.
    EXPECT_FALSE(open->isDown());
    EXPECT_FALSE(smoke->isVisible());
    EXPECT_EQ(open->pixmap().toImage(), toolPicture({ToolImage::Open}, Look::Normal).toImage());
    EXPECT_EQ(triggered.size(), gesture.runs ? 1 : 0);
    // The fake dialog service records each Open dialog, so a run shows exactly one entry.
    EXPECT_EQ(dialogs->openShown.size(), gesture.runs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, ToolButtonGesture, ::testing::ValuesIn(kGestures), test::caseName);

TEST_F(MainWindowTest, ADisabledButtonShowsItsDisabledPictureAndRunsNothing)
{
    PictureButton* undo = control(QStringLiteral("imgUndo"));
    // Undo starts disabled on a fresh window, with nothing to undo yet.
    ASSERT_FALSE(window.widgets().action(Command::Undo)->isEnabled());
    EXPECT_EQ(undo->pixmap().toImage(), toolPicture({ToolImage::Undo}, Look::Disabled).toImage());
    QSignalSpy triggered(window.widgets().action(Command::Undo), &QAction::triggered);
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(triggered.size(), 0);
}

// ---- The other buttons and the mouse -----------------------------------------------------

TEST_F(MainWindowTest, TheRightButtonEntersNoNote)
{
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    ASSERT_EQ(window.session().document.EndRow, 2) << "the left button enters a note";
    // Clears the sound of the left-button entry, so the final check sees only what the right
    // button caused.
    midiOut->takeMessages();

    for (const char* name : {"imgKey_14", "imgLen_5", "imgRest_2"})
        clickWith(Qt::RightButton, QLatin1String(name));
    auto* list = window.widgets().lstScore;
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());

    // The row count and the cursor both stay at 2, and no MIDI message was sent.
    EXPECT_EQ(window.session().document.EndRow, 2);
    EXPECT_EQ(window.session().document.CurrentRow, 2);
    EXPECT_EQ(midiOut->takeMessages(), std::vector<std::uint32_t>{});
}

TEST_F(MainWindowTest, AnyMouseButtonSwingsTheMusicBox)
{
    auto* anime = window.findChild<QLabel*>(QStringLiteral("imgAnime"));
    const QImage rest = anime->pixmap().toImage();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        QTest::mousePress(control(QStringLiteral("imgCheese")), button);
        // Waits up to 5000 ms for the picture to change, because the swing starts asynchronously
        // after the press.
        EXPECT_TRUE(QTest::qWaitFor([&] { return anime->pixmap().toImage() != rest; }, 5000)) << "it swings";
        QTest::mouseRelease(control(QStringLiteral("imgCheese")), button);
        // Checked at once with no wait, so the release must restore the resting picture straight
        // away.
        EXPECT_EQ(anime->pixmap().toImage(), rest) << "and rests again";
    }
}

} // namespace
} // namespace tw::gui

// The row edits in the real window, offscreen: their shortcuts reach the
// commands while the score list has the focus, and a block selected with the
// mouse in the real list is the block the commands act on. What the commands
// do is proven through the fakes; here only the wiring counts.

#include "core/editor/session.h"
#include "gui/main_window.h"
#include "gui/shell/main_window_fixture.h"
#include "gui/score_list_widget.h"
#include "support/printers.h"
#include "support/lasting_application.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

class EditShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadAndActivate(window));
        // Three notes; the end line, row 4, is current.
        for (const auto& [key, length] : {std::pair{12, 3}, {14, 5}, {16, 7}}) {
            session().entry.releaseKey(key);
            session().entry.releaseLength(length);
        }
    }

    Session& session() { return window.session(); }
    ScoreListWidget& list() const { return *window.widgets().lstScore; }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QModelIndex line = list().model()->index(row - 1, 0);
        list().scrollTo(line);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, list().visualRect(line).center());
    }

    void press(QKeyCombination keys)
    {
        ASSERT_EQ(QApplication::focusWidget(), &list());
        QTest::keyClick(&list(), keys.key(), keys.keyboardModifiers());
    }

    std::vector<RowCode> rows()
    {
        return codesOf(
            std::span(session().document.ScoreData).subspan(1, std::size_t(session().document.EndRow - 1)));
    }

    QApplication& app = test::lastingApplication();
    MainWindow window{fakeServices()};
};

TEST_F(EditShortcutsTest, AShiftClickBlockIsTheBlockTheCommandsActOn)
{
    clickRow(1);
    clickRow(2, Qt::ShiftModifier);
    EXPECT_EQ(session().document.CurrentRow, 1);
    press(QKeyCombination(Qt::Key_Delete));
    EXPECT_EQ(rows(), (std::vector<RowCode>{167}));
    press(Qt::CTRL | Qt::Key_Z);

    // Selected from the end line up, the block counts as its first row alone.
    clickRow(4);
    clickRow(2, Qt::ShiftModifier);
    press(QKeyCombination(Qt::Key_Delete));
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 167}));
}

TEST_F(EditShortcutsTest, TheShortcutsRunTheEditCommands)
{
    clickRow(1);
    press(Qt::CTRL | Qt::Key_I);
    EXPECT_EQ(rows(), (std::vector<RowCode>{0, 123, 145, 167})) << "Ctrl+I inserts";

    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 145, 167})) << "Ctrl+Z undoes";

    clickRow(1);
    clickRow(2, Qt::ShiftModifier);
    press(Qt::CTRL | Qt::Key_C);

    clickRow(4);
    press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 145, 167, 123, 145})) << "Ctrl+C copies, Ctrl+V pastes";

    clickRow(2);
    press(QKeyCombination(Qt::Key_Delete));
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 167, 123, 145})) << "Del deletes";
}

} // namespace
} // namespace tw::gui

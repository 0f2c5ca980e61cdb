// Typing a title fast in the real window, with the desktop's own message boxes: a character
// a melody file cannot hold becomes "?" with a note beside the box, and no key typed after
// it is lost to a message box that took the keyboard.

#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "gui/main_window.h"
#include "gui/shell/main_window_fixture.h"
#include "support/lasting_application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

TEST(TitleTyping, EveryKeyTypedFastArrivesAndTheNoteTakesNoFocus)
{
    test::lastingApplication();
    MainWindow::Services services = fakeServices();
    services.messages.reset(); // the desktop's own boxes, which would take the keys
    MainWindow window(std::move(services));
    ASSERT_NO_FATAL_FAILURE(loadAndActivate(window));
    QLineEdit& title = *window.widgets().txtTitle;
    title.setFocus();
    title.selectAll();
    ASSERT_EQ(QApplication::focusWidget(), &title);

    // A box that comes up anyway is counted and closed: the test fails rather than hangs.
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++boxes;
            modal->close();
        }
    });
    closer.start(50);

    // Every key is queued at the window at once, as a fast typist's keys wait in the
    // window system's queue: a box shown after the first would take the ones behind it.
    const QString typed = QStringLiteral("é♫😀한abc");
    for (const char32_t c : typed.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        QCoreApplication::postEvent(window.windowHandle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text));
        QCoreApplication::postEvent(window.windowHandle(),
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text));
    }
    // Every key has been taken once the last one is in the box; a box that took keys ends
    // the wait as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return title.text().endsWith(u'c') || boxes > 0; }, 10000));

    EXPECT_EQ(title.text(), QStringLiteral("????abc"));
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(QApplication::focusWidget(), &title);
    EXPECT_EQ(QToolTip::text(), msg::kTitleCharacters);
    // The title's width rule is as it was: the replacement counts as typed.
    EXPECT_FALSE(window.session().document.Saved);
}

} // namespace
} // namespace tw::gui

#pragma once
// The real window on the editor's fakes, shown and active, with a folder of files to hand it
// from outside: as the start argument, dropped, or by a second start.

#include "codecs/files/cp932.h"
#include "gui/shell/main_window_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace tw::gui {

inline const QByteArray kThreeRowsFile = cp932::encode(
    QStringLiteral("'title=三行\r\n'tempo=150\r\nO4C4.\r\n\r\nR4\r\n"));
inline const std::vector<RowCode> kThreeRows{124, 0, 992};

class DesktopFiles : public MainWindowTest {
protected:
    //! A file of the folder with these bytes; its absolute path.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    std::vector<RowCode> rows()
    {
        const Document& document = window.session().document;
        return codesOf(std::span(document.ScoreData).subspan(1, std::size_t(document.EndRow - 1)));
    }

    //! Lets the window run what it queued, then tells whether it opened anything. The window
    //! leaves an open to the event loop; a call queued behind it, and a zero timer after that,
    //! run after it, so once they have run an open would have shown its message.
    bool openedSomething()
    {
        bool caughtUp = false;
        QMetaObject::invokeMethod(
            &window, [&] { QTimer::singleShot(0, &window, [&] { caughtUp = true; }); }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&] { return caughtUp; }, 10000)) << "the event loop turned";
        return !messages->shown().empty();
    }

    QTemporaryDir folder;
};

} // namespace tw::gui

// A second start of the editor program itself while this window runs as the first: the
// lock and the socket in a runtime folder of the test's own, wired as the program wires
// them. The second start hands its file over and ends, is told no while the window is busy,
// and without a file brings the window to the front and says that the editor runs.

#include "core/message_catalogue.h"
#include "desktop_fixture.h"
#include "gui/instance_channel.h"
#include "gui/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>

namespace tw::gui {
namespace {

class SecondEditorStart : public DesktopFiles {
protected:
    void SetUp() override
    {
        DesktopFiles::SetUp();
        ASSERT_TRUE(instance.acquire());
        ASSERT_TRUE(channel.listen());
    }

    //! Starts the editor program with `arguments` in the shared runtime folder.
    void start(QProcess& second, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(TUNEWRIGHT_EDITOR), arguments);
        ASSERT_TRUE(second.waitForStarted());
    }

    //! The exit status of a second start that ends by itself; -1 when it does not.
    int run(const QStringList& arguments)
    {
        QProcess second;
        start(second, arguments);
        // This window answers it, so the event loop runs while it waits.
        if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000)) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        stderrText = QString::fromUtf8(second.readAllStandardError());
        return second.exitCode();
    }

    QTemporaryDir runtime;
    SingleInstance instance{runtime.filePath(QStringLiteral("tunewright.lock"))};
    InstanceChannel channel{instance.channelPath(), [this](const gui::SecondStart& start) {
                                return window.answerSecondStart(start.file);
                            }};
    QString stderrText;
};

TEST_F(SecondEditorStart, TheFileOpensInTheRunningWindowAndTheSecondStartEnds)
{
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);

    EXPECT_EQ(run({melody}), 0) << stderrText.toStdString();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    EXPECT_EQ(messages->texts(), QStringList{msg::kFileOpened});
    EXPECT_EQ(rows(), kThreeRows);
    EXPECT_EQ(window.session().document.FilePath, melody);
}

TEST_F(SecondEditorStart, WhileTheWindowPlaysOrSendsTheSecondStartIsToldNoAndFails)
{
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);
    whilePlaying([&] {
        EXPECT_EQ(run({melody}), 1);
        EXPECT_TRUE(stderrText.contains(msg::kBusyWithFile)) << stderrText.toStdString();
        EXPECT_FALSE(openedSomething());
    });
    EXPECT_NE(window.session().document.FilePath, melody);
}

// Told at once what the window does with the file: opens it, opens it after the question
// about unsaved rows, or refuses it while a box of the window waits for an answer.
TEST_F(SecondEditorStart, IsToldWhatTheWindowDoesWithTheFile)
{
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);
    const auto told = [](const QString& text) { return QStringLiteral("tunewright: ") + text + u'\n'; };

    EXPECT_EQ(run({melody}), 0);
    EXPECT_EQ(stderrText, told(msg::kOpensInRunningEditor));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    EXPECT_EQ(messages->texts(), QStringList{msg::kFileOpened});

    // Rows entered here and not saved: the window asks, and the answer keeps them.
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    messages->takeShown();
    messages->answerNext(MessageAnswer::Cancel);
    EXPECT_EQ(run({melody}), 0);
    EXPECT_EQ(stderrText, told(msg::kAsksBeforeOpening));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    EXPECT_EQ(messages->texts(), QStringList{msg::kDiscardQuestion});

    // A box of the window waits: refused, and not opened once the box has gone.
    messages->takeShown();
    QDialog box(&window);
    box.setModal(true);
    box.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &box; }));
    EXPECT_EQ(run({melody}), 1);
    EXPECT_EQ(stderrText, told(msg::kBoxOpenWithFile));
    box.close();
    messages->answerNext(MessageAnswer::Cancel);
    EXPECT_EQ(run({melody}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    EXPECT_EQ(messages->texts(), QStringList{msg::kDiscardQuestion}) << "only the last start was asked about";
}

// A path is told as the command line tells one: its control characters as escapes.
TEST_F(SecondEditorStart, APathsControlCharactersAreToldAsEscapes)
{
    const QString folderPath = folder.filePath(QStringLiteral("a\x1b[2Jb.tun"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    EXPECT_EQ(run({folderPath}), 2);
    EXPECT_TRUE(stderrText.contains(QStringLiteral("a\\x1b[2Jb.tun"))) << stderrText.toStdString();
    EXPECT_FALSE(stderrText.contains(QChar(0x1b))) << stderrText.toStdString();
}

TEST_F(SecondEditorStart, AFileThatIsNotThereIsToldBySecondStartItself)
{
    EXPECT_EQ(run({folder.filePath(QStringLiteral("gone.tun"))}), 2);
    EXPECT_TRUE(stderrText.contains(msg::kMissingFile)) << stderrText.toStdString();
    EXPECT_FALSE(openedSomething());
}

TEST_F(SecondEditorStart, WithoutAFileTheWindowComesToTheFrontAndTheSecondStartSaysItRuns)
{
    // How soon a second start ends once the window has answered it, on this machine as busy
    // as it is now: one with a file ends by itself after the window has opened it.
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);
    QProcess control;
    start(control, {melody});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }, 10000));
    QElapsedTimer sinceAnswered;
    sinceAnswered.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.state() == QProcess::NotRunning; }, 10000));
    const int endedWithinMs = int(std::max<qint64>(10 * sinceAnswered.elapsed(), 1000));
    messages->takeShown();

    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    QProcess second;
    start(second, {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 10000));
    // Its message box waits for a click nobody gives here: long after a start that had
    // nothing to say would have ended, it is still there.
    EXPECT_FALSE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, endedWithinMs));
    second.kill();
    second.waitForFinished();
    EXPECT_EQ(rows(), kThreeRows);
    EXPECT_FALSE(openedSomething());
}

} // namespace
} // namespace tw::gui

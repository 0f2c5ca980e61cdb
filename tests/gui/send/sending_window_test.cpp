// The desktop's transfer port, offscreen, with a player that takes its time:
// the sending window as the user sees it, its refusal to close while the sound
// plays, the temporary folder, and playing without freezing the windows.

#include "gui/sending_window.h"
#include "support/case_name.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tw::gui {
namespace {

using namespace std::chrono_literals;

//! Takes `length` to play any file and answers as scripted.
class SlowPlayer final : public WavePlayerPort {
public:
    // Keeps the waiting time and the scripted answer; every call to play gives back this same
    // answer.
    SlowPlayer(std::chrono::milliseconds length, std::expected<void, PlayFailure> result)
        : length_(length),
          result_(std::move(result))
    {
    }

    // Ignores the path and the progress report and blocks the calling thread for length_, so a
    // test can tell whether timers and painting still run while a play is in progress.
    std::expected<void, PlayFailure> play(const QString&, const ProgressReport&) override
    {
        std::this_thread::sleep_for(length_);
        return result_;
    }

private:
    std::chrono::milliseconds length_;
    std::expected<void, PlayFailure> result_;
};

//! Counts the paint events of the sending window, wherever it is created.
class PaintCounter final : public QObject {
public:
    // Filters the whole application, so the counter also sees a sending window created after it.
    // The destructor removes the filter before the counter is destroyed.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Matches by object name, not by pointer, because the window does not exist yet when the
        // counter is built.
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("frmSending"))
            ++paints;
        // Returning false passes every event on to its target, so the counter only observes.
        return false;
    }
};

// While the sending window is open it is the active modal widget; this gives null when no modal
// widget is open or when it is not a QDialog.
QDialog* sendingWindow() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

TEST(SendingWindow, IsDrawnWithItsCaptionAndLabelBeforeTheSoundStartsAndClosesAfterIt)
{
    QWidget owner;
    owner.show();
    TransferServices transfer(&owner, std::make_unique<SlowPlayer>(50ms, std::expected<void, PlayFailure>{}));
    PaintCounter counter;
    int paintsBeforeSound = 0;
    QString caption, label;

    const bool played = transfer.showSendingWindowWhile([&] {
        // Read at the start of the callback, before playWave, so a count above zero means the
        // window was painted before the sound began.
        paintsBeforeSound = counter.paints;
        if (QDialog* window = sendingWindow()) {
            caption = window->windowTitle();
            if (auto* lbl = window->findChild<QLabel*>(QStringLiteral("lblSend")))
                label = lbl->text();
        }
        return transfer.playWave(QStringLiteral("temp.wav")).has_value();
    });

    EXPECT_TRUE(played);
    EXPECT_GT(paintsBeforeSound, 0);
    EXPECT_EQ(caption.toStdString(), "Chimebox に送信");
    EXPECT_EQ(label.toStdString(), "Chimebox にデータを送信しています");
    // No modal widget is left once showSendingWindowWhile has returned, so the window has closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SendingWindow, TakesNoCloseUntilTheSoundHasEnded)
{
    TransferServices transfer(nullptr,
                              std::make_unique<SlowPlayer>(300ms, std::expected<void, PlayFailure>{}));
    bool openAfterClose = false, openAfterEscape = false;
    bool soundEnded = false;

    transfer.showSendingWindowWhile([&] {
        QDialog* window = sendingWindow();
        // While the sound plays, timers still fire; this one tries both ways out.
        QTimer::singleShot(50, [&, window] {
            // Tries a close request and then Escape from inside the play, and reads isVisible
            // right after each one.
            window->close();
            openAfterClose = window->isVisible();
            QTest::keyClick(window, Qt::Key_Escape);
            openAfterEscape = window->isVisible();
        });
        // The 300 ms play outlasts the 50 ms timer, so both attempts happen while the sound is
        // still going.
        const bool played = transfer.playWave(QStringLiteral("temp.wav")).has_value();
        soundEnded = true;
        return played;
    });

    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(soundEnded);
}

TEST(SendingWindow, ReportsWhatThePlayAnswered)
{
    TransferServices transfer(
        nullptr,
        std::make_unique<SlowPlayer>(
            0ms, std::unexpected(PlayFailure{QStringLiteral("no server"), ServerFault::Unreachable})));

    // With a 0 ms play that fails, the callback's false comes back as the result, and the window
    // still closes afterwards.
    EXPECT_FALSE(transfer.showSendingWindowWhile(
        [&] { return transfer.playWave(QStringLiteral("temp.wav")).has_value(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PlayWave, KeepsTheEventLoopRunningUntilThePlayerHasReturned)
{
    TransferServices transfer(nullptr,
                              std::make_unique<SlowPlayer>(200ms, std::expected<void, PlayFailure>{}));
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // A 10 ms tick over a 200 ms play allows about 20 ticks. Requiring more than 5 leaves room for
    // a slow machine, but still fails if the loop was blocked and no tick came.
    tick.start(10);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(transfer.playWave(QStringLiteral("temp.wav")).has_value());
    const auto took = std::chrono::steady_clock::now() - start;

    // At least 200 ms shows that playWave waited for the player to return, rather than handing the
    // play off and coming back early.
    EXPECT_GE(took, 200ms);
    EXPECT_GT(ticks, 5) << "the windows would not have been drawn while the sound played";
}

// ---- The temporary folder ----------------------------------------------------------

struct FolderCase {
    const char* name;
    std::optional<QByteArray> runtimeDir; //!< XDG_RUNTIME_DIR, or unset
    QString folder;                       //!< "" for the system's temporary folder
    // Lets gtest print a case by its name instead of by its bytes.
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

// With a session folder, a missing trailing separator is added ("/run/user/1000" gives
// "/run/user/1000/"), and one that is already there is not doubled. Unset, empty and relative
// values all fall back to the system's folder.
const FolderCase kFolders[] = {
    {"SessionFolder", QByteArray("/run/user/1000"), QStringLiteral("/run/user/1000/")},
    {"SessionFolderWithSeparator", QByteArray("/run/user/1000/"), QStringLiteral("/run/user/1000/")},
    {"NoSessionFolder", std::nullopt, QString()},
    {"EmptySessionFolder", QByteArray(""), QString()},
    {"RelativeSessionFolder", QByteArray("run"), QString()},
};

class TempFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override
    {
        // Saves the value only when the variable is set, so TearDown can restore either the value
        // or its absence exactly.
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            saved_ = qgetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        if (saved_)
            qputenv("XDG_RUNTIME_DIR", *saved_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<QByteArray> saved_;
};

TEST_P(TempFolder, IsTheSessionsOwnWhereThereIsOneAndEndsInASeparator)
{
    if (GetParam().runtimeDir)
        qputenv("XDG_RUNTIME_DIR", *GetParam().runtimeDir);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    // An empty expected folder stands for QDir::tempPath() with one '/' appended.
    const QString expected = GetParam().folder.isEmpty() ? QDir::tempPath() + u'/' : GetParam().folder;

    // "(none)" can never equal an expected path, so a nullopt fails every case.
    EXPECT_EQ(TransferServices(nullptr).tempFolder().value_or(QStringLiteral("(none)")).toStdString(),
              expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(, TempFolder, ::testing::ValuesIn(kFolders), test::caseName);

} // namespace
} // namespace tw::gui

// Drag and drop on the main window: one melody file opens, one MIDI file or ringtone file is
// imported; several files, a folder, text, or any drop while the window is busy are refused
// at the cursor and change nothing.

#include "core/message_catalogue.h"
#include "desktop_fixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tw::gui {
namespace {

// A ringtone in RTTTL text form, later written under a .txt name so the import goes by content.
const QByteArray kRingtone = "Scale:d=4,o=5,b=120:c,8d,p,2e,16f,g.,32p,1c6";

class FileDrop : public DesktopFiles {
protected:
    // Whether the drag-enter was accepted, which lets the cursor show a drop, and whether the drop
    // itself was; PrintTo gives gtest a readable message.
    struct Outcome {
        bool cursorAccepts;
        bool dropAccepted;
        friend bool operator==(const Outcome&, const Outcome&) = default;
        friend void PrintTo(const Outcome& o, std::ostream* os)
        {
            *os << "cursor " << (o.cursorAccepts ? "accepts" : "refuses") << ", drop "
                << (o.dropAccepted ? "accepted" : "refused");
        }
    };

    //! Drags `data` over the middle of the window and drops it there.
    Outcome drop(const QMimeData& data)
    {
        const QPoint middle = window.rect().center();
        // Enter is sent before the drop, as a real drag does; sendEvent delivers at once, so
        // isAccepted() read afterwards shows what the window decided.
        QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent dropped(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        return {enter.isAccepted(), dropped.isAccepted()};
    }

    // One local-file URL per path; a folder's path gives a URL as well, which the window must
    // refuse.
    static std::unique_ptr<QMimeData> filesData(const QStringList& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }
};

TEST_F(FileDrop, OneMelodyFileOpensAndOneMidiOrRingtoneFileIsImported)
{
    const Outcome taken{true, true};

    EXPECT_EQ(drop(*filesData({file(QStringLiteral("three.tun"), kThreeRowsFile)})), taken);
    // The open runs after the drop has returned, so the test waits for its message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    EXPECT_EQ(messages->texts(), QStringList{msg::kFileOpened});
    EXPECT_EQ(rows(), kThreeRows);
    EXPECT_EQ(window.editor().document().FilePath, folder.filePath(QStringLiteral("three.tun")));

    // Clears the shown messages, so the next wait and the size check see only the import's
    // message.
    messages->takeShown();
    EXPECT_EQ(drop(*filesData({file(QStringLiteral("scale.txt"), kRingtone)})), taken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("インポートしました。")));
    // An import leaves the file path empty and replaces the three rows.
    EXPECT_EQ(window.editor().document().FilePath, QString());
    EXPECT_NE(rows(), kThreeRows);
}

TEST_F(FileDrop, AnythingButOneFileIsRefusedAtTheCursorAndChangesNothing)
{
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);
    const QString other = file(QStringLiteral("other.tun"), kThreeRowsFile);
    auto text = std::make_unique<QMimeData>();
    text->setText(melody);
    auto web = std::make_unique<QMimeData>();
    web->setUrls({QUrl(QStringLiteral("https://example.org/three.tun"))});
    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
    } cases[] = {
        {"two files", filesData({melody, other})},
        {"a folder", filesData({folder.path()})},
        {"text", std::move(text)},
        {"a file that is not local", std::move(web)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drop(*c.data), (Outcome{false, false}));
        // openedSomething lets queued work run first, so a refused drop that still opened would
        // show here; EndRow stays 1 for the untouched document.
        EXPECT_FALSE(openedSomething());
        EXPECT_EQ(window.editor().document().EndRow, 1);
    }
}

TEST_F(FileDrop, WhileTheWindowPlaysOrSendsADropIsRefused)
{
    const QString melody = file(QStringLiteral("three.tun"), kThreeRowsFile);
    // Inside whilePlaying both steps of the drag must be refused; after it returns, the same drop
    // is taken.
    whilePlaying([&] {
        EXPECT_EQ(drop(*filesData({melody})), (Outcome{false, false}));
        EXPECT_FALSE(openedSomething());
    });
    EXPECT_NE(window.editor().document().FilePath, melody);
    EXPECT_EQ(drop(*filesData({melody})), (Outcome{true, true})) << "once idle again, it is taken";
}

} // namespace
} // namespace tw::gui

// A file handed to the window from outside it (the start argument, a second start, a drop):
// the Open or Import command's own steps, with the path in place of the dialog's answer.

#include "codecs/midi/midi_file_writer.h"
#include "core/message_catalogue.h"
#include "file_fixture.h"
#include "import/melody_import.h"

namespace tw::test {
namespace {

// The same three-row file as in open_command_test, so a direct open can be compared with the Open
// command.
const QByteArray kThreeRowsFile = sjis(QStringLiteral("'title=三行\r\n'tempo=150\r\nO4C4.\r\n\r\nR4\r\n"));
const std::vector<RowCode> kThreeRows{124, 0, 992};
// Ringtone text, written below under both .txt and .RTTTL names to show that either extension is
// imported.
const QByteArray kRingtone = "Scale:d=4,o=5,b=120:c,8d,p,2e,16f,g.,32p,1c6";
// Taken from the catalogue here, with the same icon and buttons the open command uses.
const Message kDiscardQuestion{msg::kDiscardQuestion, MessageIcon::None, MessageButtons::OkCancel};

class OpenPath : public FileFixture {};

// The first open goes through the fixture's dialog path. After New, session.openPath must give the
// same document, path and messages without showing the dialog.
TEST_F(OpenPath, AMelodyFileOpensAsTheOpenCommandOpensItWithoutADialog)
{
    writeFile(path("three.tun"), kThreeRowsFile);
    openPath(path("three.tun"));
    const auto byOpen = document();
    const QString filePath = session.document.FilePath;
    // Keeps the messages of the first open and clears them, so the second open's messages are
    // compared alone.
    const auto told = messages.takeShown();
    session.run(Command::New);
    dialogs.openShown.clear();

    EXPECT_EQ(session.openPath(path("three.tun")), FileHandover::Opens);

    EXPECT_TRUE(dialogs.openShown.empty());
    EXPECT_EQ(document(), byOpen);
    EXPECT_EQ(rows(), kThreeRows);
    EXPECT_EQ(session.document.FilePath, filePath);
    EXPECT_EQ(messages.shown(), told);
    EXPECT_EQ(messages.texts(), QStringList{msg::kFileOpened});
}

// The extension decides the import, in either case. The expected rows and report come from
// importMelody on the same bytes.
TEST_F(OpenPath, MidiFilesAndRingtonesAreImportedByTheirNames)
{
    const std::vector<RowCode> melody{124, 992, 297, 50};
    const QByteArray midiBytes = midiFileBytes(QStringLiteral("歌"), 180, TonePrograms[0], melody);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"song.mid", midiBytes},
        {"SONG.MIDI", midiBytes},
        {"scale.txt", kRingtone},
        {"Scale.RTTTL", kRingtone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new document with no messages, so the only message left is the
        // import report.
        session.run(Command::New);
        messages.takeShown();
        writeFile(path(c.name), c.bytes);

        EXPECT_EQ(session.openPath(path(c.name)), FileHandover::Opens);

        const auto expected = importMelody(c.bytes);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(rows(), expected->fitted.rows);
        EXPECT_EQ(messages.shown(), std::vector<Message>{msg::importReport(*expected)});
        EXPECT_EQ(session.document.FilePath, QString()) << "an imported melody belongs to no file yet";
        EXPECT_FALSE(session.document.Saved);
    }
    EXPECT_TRUE(dialogs.openShown.empty());
}

// With unsaved rows, both a melody and an import report AsksFirst. Cancel leaves the rows
// untouched.
TEST_F(OpenPath, UnsavedRowsAreAskedAboutAndCancelKeepsThem)
{
    writeFile(path("three.tun"), kThreeRowsFile);
    writeFile(path("scale.txt"), kRingtone);
    enterThreeRows();
    const auto before = document();

    for (const char* name : {"three.tun", "scale.txt"}) {
        SCOPED_TRACE(name);
        messages.answerNext(MessageAnswer::Cancel);
        EXPECT_EQ(session.openPath(path(name)), FileHandover::AsksFirst);
        EXPECT_EQ(messages.takeShown(), std::vector<Message>{kDiscardQuestion});
        EXPECT_EQ(document(), before);
    }

    // With no answer queued, the question is shown and the open still goes ahead, as the two texts
    // show.
    EXPECT_EQ(session.openPath(path("three.tun")), FileHandover::AsksFirst);
    EXPECT_EQ(messages.texts(), (QStringList{msg::kDiscardQuestion, msg::kFileOpened}));
    EXPECT_EQ(rows(), kThreeRows);
}

TEST_F(OpenPath, WhilePlayingOrSendingNothingIsAskedOrChanged)
{
    writeFile(path("three.tun"), kThreeRowsFile);
    enterThreeRows();
    const auto before = document();
    // While the Busy guard lives, openPath returns Busy without asking, even though unsaved rows
    // are present.
    const Activity::Busy busy(activity());

    EXPECT_EQ(session.openPath(path("three.tun")), FileHandover::Busy);

    EXPECT_EQ(messages.shown(), std::vector<Message>{});
    EXPECT_EQ(document(), before);
}

// No rows were entered, so no question precedes either message. The folder gets the same
// read-failure message the Open command gives.
TEST_F(OpenPath, AFileThatIsNotThereOrIsAFolderGetsTheOpenCommandsMessage)
{
    const auto before = document();

    session.openPath(path("gone.tun"));
    EXPECT_EQ(messages.takeShown(), std::vector<Message>{{msg::kMissingFile}});
    session.openPath(folder());
    EXPECT_EQ(messages.takeShown(),
              std::vector<Message>{msg::readFailure(folder(), ReadFailure{ReadFailure::Kind::Folder})});
    EXPECT_EQ(document(), before);
}

} // namespace
} // namespace tw::test

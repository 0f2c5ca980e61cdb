// The save command through the fakes, writing into a folder of real files.

#include "file_fixture.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

// The box for a save of a score with no rows; its Error icon is part of what the tests compare,
// not only the text.
const Message kNoData{QStringLiteral("データがありません"), MessageIcon::Error};
// The question asked before an existing file is replaced; with OkCancel buttons, the answer queued
// by messages.answerNext decides whether the file is written.
const Message kOverwrite{QStringLiteral("上書きしてもよろしいですか？"), MessageIcon::None,
                         MessageButtons::OkCancel};

//! The three rows of enterThreeRows, titled テスト曲, at tempo 90.
const QByteArray kThreeRowsFile = sjis(QStringLiteral("'title=テスト曲\r\n'tempo=90\r\nO4C4.\r\n\r\nR4\r\n"));

// Every test starts from an unsaved melody of three rows titled テスト曲, with tempo index 1, which
// kThreeRowsFile writes as tempo=90.
class SaveCommand : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        enterThreeRows();
        typeTitle(QStringLiteral("テスト曲"));
        chooseTempo(1);
    }
};

// Saving takes Save and Undo out of the command states; the other commands stay as they were.
TEST_F(SaveCommand, WritesTheTitleTheTempoAndOneLinePerRowAndMarksTheDocumentSaved)
{
    const std::string before = commandStates();
    ASSERT_EQ(before, "Insert Delete Copy Play Tempo Send Open Save Exit New Undo");

    saveAs(path("song.tun"));

    EXPECT_EQ(contentOf(path("song.tun")), kThreeRowsFile);
    EXPECT_EQ(entriesOf(folder()), QStringList{"song.tun"});
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_TRUE(session.document.Saved);
    EXPECT_EQ(session.document.FilePath, path("song.tun"));
    EXPECT_EQ(commandStates(), "Insert Delete Copy Play Tempo Send Open Exit New");
    // selectedIndexes counts from 0, so index 1 is the second row, the empty line between O4C4.
    // and R4.
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{1}); // the current row, the empty one
}

TEST_F(SaveCommand, SelectsTheCurrentRowAgainAlsoWhenItIsTheEndLine)
{
    // Row 4 is the end line after the three rows; after the save it is selected again at index 3.
    clickRow(4);
    ASSERT_EQ(session.document.CurrentRow, session.document.EndRow);

    saveAs(path("song.tun"));

    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{3});
}

TEST_F(SaveCommand, AnEmptyScoreIsNotSavedAndNoDialogIsShown)
{
    // Command::New empties the score, and takeShown drops whatever New showed, so messages.shown()
    // holds only what the save shows.
    session.run(Command::New);
    messages.takeShown();
    // A title and a tempo are not data: with no rows the save shows kNoData before any dialog, and
    // no file appears.
    typeTitle(QStringLiteral("題"));
    chooseTempo(0);

    saveAs(path("song.tun"));

    EXPECT_EQ(messages.shown(), std::vector<Message>{kNoData});
    EXPECT_EQ(dialogs.saveShown.size(), 0u);
    EXPECT_EQ(entriesOf(folder()), QStringList{});
}

TEST_F(SaveCommand, CancelInTheDialogWritesNothingAndChangesNothing)
{
    const Document before = document();

    // An empty path is the dialog's answer when it is cancelled; the dialog was still shown once,
    // with the .tun filter.
    saveAs(QString());

    ASSERT_EQ(dialogs.saveShown.size(), 1u);
    EXPECT_EQ(dialogs.saveShown[0].filter, "(*.tun)");
    EXPECT_EQ(dialogs.saveShown[0].initialFolder, dialogs.startFolder);
    EXPECT_EQ(session.document.FilePath, QString());
    EXPECT_EQ(document(), before);
    EXPECT_EQ(entriesOf(folder()), QStringList{});
}

TEST_F(SaveCommand, TheDialogOffersTheMelodysOwnFileElseItsTitle)
{
    // Each ':', '/' and '.' of this title becomes '-', as the first dialog's name "Song- A-B-mid"
    // shows. The save then goes to first, which becomes first.tun.
    typeTitle(QStringLiteral("Song: A/B.mid"));
    saveAs(path("first"));
    typeTitle(QStringLiteral("Other"));
    saveAs(QString());
    saveAs(QString());
    session.run(Command::New);
    // A note, so the new melody is not empty; without it the save would stop at kNoData and show
    // no fourth dialog.
    enterNote(12, 4);
    typeTitle(QStringLiteral("New one"));
    saveAs(QString());

    ASSERT_EQ(dialogs.saveShown.size(), 4u);
    // Never saved: the title made into a file name, in the documents folder the dialogs start in.
    EXPECT_EQ(dialogs.saveShown[0].initialName, "Song- A-B-mid");
    EXPECT_EQ(dialogs.saveShown[0].initialFolder, dialogs.startFolder);
    // Saved once: that file, in its folder, whatever the title says now; a cancel keeps it.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(dialogs.saveShown[i].initialName, "first.tun");
        EXPECT_EQ(dialogs.saveShown[i].initialFolder, folder());
    }
    // A new melody has no file again.
    EXPECT_EQ(dialogs.saveShown[3].initialName, "New one");
}

TEST_F(SaveCommand, AnOpenedMelodyIsOfferedTheFileItCameFrom)
{
    // A subfolder, so the dialog's starting folder must come from the file's own path, not from
    // the fixture folder.
    QDir(folder()).mkdir(QStringLiteral("songs"));
    const QString ode = path(QStringLiteral("songs/ode.tun"));
    writeFile(ode, sjis(QStringLiteral("'title=歓喜の歌 第九\r\n'tempo=120\r\nO4E4\r\n")));
    openPath(ode);
    enterNote(14, 4);
    // Queued before the save, because ode.tun exists and the overwrite question comes first.
    messages.answerNext(MessageAnswer::Ok); // the overwrite question

    saveAs(ode);

    ASSERT_EQ(dialogs.saveShown.size(), 1u);
    EXPECT_EQ(dialogs.saveShown[0].initialName, "ode.tun");
    EXPECT_EQ(dialogs.saveShown[0].initialFolder, path(QStringLiteral("songs")));
    EXPECT_EQ(entriesOf(path(QStringLiteral("songs"))), QStringList{"ode.tun"});
    EXPECT_TRUE(session.document.Saved);
}

TEST_F(SaveCommand, WritesTheTitleAsTypedAndWhatCodePage932LacksAsAQuestionMark)
{
    // The leading and trailing spaces stay, and 한, which code page 932 has no character for, is
    // written as '?'.
    typeTitle(QStringLiteral("  曲한 "));

    saveAs(path("song.tun"));

    EXPECT_TRUE(contentOf(path("song.tun")).startsWith(sjis(QStringLiteral("'title=  曲? \r\n"))))
        << contentOf(path("song.tun")).toStdString();
    EXPECT_TRUE(session.document.Saved);
}

struct NameCase {
    const char* typed;
    const char* saved;
};

class FileNameEnding : public SaveCommand, public ::testing::WithParamInterface<NameCase> {};

// Only ".tun" in lower case is kept as it is; any other ending, ".TUN" included, gets ".tun"
// added, so song.TUN is saved as song.TUN.tun.
TEST_P(FileNameEnding, OnlyAnExactLowerCaseExtensionIsKept)
{
    saveAs(path(GetParam().typed));

    EXPECT_EQ(session.document.FilePath, path(GetParam().saved));
    EXPECT_EQ(entriesOf(folder()), QStringList{GetParam().saved});
}

// Cases are named by their index: 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(, FileNameEnding,
                         ::testing::Values(NameCase{"song", "song.tun"}, NameCase{"song.tun", "song.tun"},
                                           NameCase{"song.TUN", "song.TUN.tun"}),
                         [](const auto& test) { return std::to_string(test.index); });

struct OverwriteCase {
    const char* name;
    MessageAnswer answer;
    bool replaced;
};

class Overwrite : public SaveCommand, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(Overwrite, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    writeFile(path("song.tun"), "old melody\r\n");
    const std::string statesBefore = commandStates();
    messages.answerNext(GetParam().answer);

    saveAs(path("song.tun"));

    EXPECT_EQ(messages.shown(), std::vector<Message>{kOverwrite});
    // When cancelled, the old file stays byte for byte.
    EXPECT_EQ(contentOf(path("song.tun")), GetParam().replaced ? kThreeRowsFile : "old melody\r\n");
    EXPECT_EQ(entriesOf(folder()), QStringList{"song.tun"});
    // FilePath names the chosen file after either answer; only Saved follows the answer.
    EXPECT_EQ(session.document.FilePath, path("song.tun"));
    EXPECT_EQ(session.document.Saved, GetParam().replaced);
    if (!GetParam().replaced) {
        // A cancelled overwrite leaves every command as it was, Save included.
        EXPECT_EQ(commandStates(), statesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(, Overwrite,
                         ::testing::Values(OverwriteCase{"Ok", MessageAnswer::Ok, true},
                                           OverwriteCase{"Cancel", MessageAnswer::Cancel, false}),
                         caseName);

} // namespace
} // namespace tw::test

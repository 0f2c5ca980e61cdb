// The open command through the fakes, reading from a folder of real files.

#include "file_fixture.h"
#include "core/message_catalogue.h"

#include "codecs/files/title.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

// Both answers are offered, and the texts here are spelled out rather than taken from the
// catalogue, so these tests also hold the wording fixed. An open with unsaved rows shows this
// question first.
const Message kDiscardQuestion{QStringLiteral("編集中のデータが初期化されます。よろしいですか？"),
                               MessageIcon::None, MessageButtons::OkCancel};
const Message kMissingFile{QStringLiteral("ファイルが存在しません。")};
const Message kOpened{QStringLiteral("ファイルを開きました。")};
const Message kRowLimit{QStringLiteral("500行を超えた部分は読み込まれません。"), MessageIcon::Error};
const Message kTitleLimit{msg::kTitleLimit};

// Only the last line that was left out is named, after a blank line. In TwoInvalidLines, "bad one"
// is skipped over and only "O6C8" appears.
Message invalidLines(const QString& lastLine)
{
    return {QStringLiteral("ファイルに不正な行が含まれています。\n\n") + lastLine};
}

// Encoded with sjis and using CRLF line ends. The empty line between the two notes becomes an
// empty row with code 0, so the file gives the three rows of kThreeRows.
const QByteArray kThreeRowsFile = sjis(QStringLiteral("'title=三行\r\n'tempo=150\r\nO4C4.\r\n\r\nR4\r\n"));
const std::vector<RowCode> kThreeRows{124, 0, 992};
// Same shape as kThreeRows, but the typed file's first note is O4C8, which reads as 121 (as in
// LinuxLineEnds) rather than 124.
const std::vector<RowCode> kThreeRowsOfTheTypedFile{121, 0, 992};
// After every successful open, commandStates() must match this string, both here and in each
// OpenLoading case.
constexpr const char* kOpenedStates = "Insert Delete Copy Play Tempo Send Open Exit New";

class OpenCommand : public FileFixture {};

// clickKey(14) leaves an entry open with a row pending, so the discard question must come before
// the file is read. Afterwards the open must have closed the entry and marked the document saved.
TEST_F(OpenCommand, EndsWithRowOneSelectedTheEntryClearedAndTheDocumentSaved)
{
    enterNote(12, 4);
    clickKey(14); // a row pending, and the document modified
    ASSERT_TRUE(session.entryState.EntryOpen);
    writeFile(path("three.tun"), kThreeRowsFile);

    openPath(path("three.tun"));

    EXPECT_EQ(messages.shown(), (std::vector<Message>{kDiscardQuestion, kOpened}));
    EXPECT_EQ(rows(), kThreeRows);
    // Three rows give EndRow 4 because the list keeps one extra empty item at the end. OpenLoading
    // checks this for every file.
    EXPECT_EQ(session.document.EndRow, 4);
    EXPECT_EQ(session.document.CurrentRow, 1);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(3), "");
    EXPECT_EQ(list.selectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(controls.titleText(), "三行");
    // The file's tempo of 150 is shown as list index 3.
    EXPECT_EQ(controls.tempoIndex(), 3);
    EXPECT_EQ(session.document.Title, "三行");
    EXPECT_EQ(EditorFixture::document().chosenTempo().bpm, 150);
    EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
    EXPECT_FALSE(session.entryState.EntryOpen);
    EXPECT_TRUE(session.document.Saved);
    EXPECT_EQ(session.document.FilePath, path("three.tun"));
    EXPECT_EQ(commandStates(), kOpenedStates);
}

TEST_F(OpenCommand, AMelodySavedByTheEditorLoadsBackTheSame)
{
    enterThreeRows();
    typeTitle(QStringLiteral("  往復 "));
    chooseTempo(4);
    saveAs(path("round.tun"));
    session.run(Command::New);
    // Drops the messages from saveAs and New, so the check below sees only what the open shows.
    // The document was just saved, so New asks nothing.
    messages.takeShown();

    openPath(path("round.tun"));

    EXPECT_EQ(rows(), kThreeRows);
    EXPECT_EQ(controls.titleText(), "往復"); // the reader trims the blanks the save kept
    EXPECT_EQ(controls.tempoIndex(), 4);
    EXPECT_EQ(messages.shown(), std::vector<Message>{kOpened});
}

// The file is marked saved even though its title cannot be written back unchanged. The next save
// writes Shift-JIS with CRLF.
TEST_F(OpenCommand, AFileFromALinuxTextEditorOpensAndIsSavedAsTheEditorSavesEveryFile)
{
    // UTF-8 with LF line ends, and a title with a character code page 932 lacks.
    writeFile(path("typed.tun"), QStringLiteral("'title=上\U0001F3B5下\n'tempo=60\nO4C8\n\nR4\n").toUtf8());

    openPath(path("typed.tun"));

    // A tempo of 60 lands at index 0, the same as in SixHundredRowsThenATitle.
    EXPECT_EQ(rows(), kThreeRowsOfTheTypedFile);
    EXPECT_EQ(controls.tempoIndex(), 0);
    // The title box shows what the save will write, and says so beside it.
    EXPECT_EQ(controls.titleText(), QStringLiteral("上?下"));
    // The note about the title's characters sits beside the title box rather than in a message
    // box.
    EXPECT_EQ(controls.titleNotes, std::vector<QString>{msg::kTitleCharacters});
    // The UTF-8 notice appears where kOpened would; the plain confirmation is not shown as well.
    EXPECT_EQ(messages.shown(), std::vector<Message>{Message{msg::kReadAsUtf8}});
    EXPECT_TRUE(session.document.Saved);

    saveAs(path("saved.tun"));
    EXPECT_EQ(contentOf(path("saved.tun")),
              sjis(QStringLiteral("'title=上?下\r\n'tempo=60\r\nO4C8\r\n\r\nR4\r\n")));
}

// An empty path stands for cancelling the file dialog. The question is still asked first, and the
// dialog opens once, in the start folder, filtered to "(*.tun)".
TEST_F(OpenCommand, CancelInTheDialogChangesNothing)
{
    enterNote(12, 4);
    const Document before = document();

    openPath(QString());

    ASSERT_EQ(dialogs.openShown.size(), 1u);
    EXPECT_EQ(dialogs.openShown[0].filter, "(*.tun)");
    EXPECT_EQ(dialogs.openShown[0].initialFolder, dialogs.startFolder);
    EXPECT_EQ(messages.shown(), std::vector<Message>{kDiscardQuestion});
    EXPECT_EQ(document(), before);
    EXPECT_EQ(session.document.FilePath, QString());
}

// The question comes before the file is looked for, so a missing file still costs the user one
// question. The unsaved note survives.
TEST_F(OpenCommand, AMissingFileIsReportedAndChangesNothing)
{
    enterNote(12, 4);
    const Document before = document();

    openPath(path("gone.tun"));

    EXPECT_EQ(messages.shown(), (std::vector<Message>{kDiscardQuestion, kMissingFile}));
    EXPECT_EQ(document(), before);
    EXPECT_EQ(session.document.FilePath, QString());
}

// ---- The question before the document is replaced ---------------------------------

enum class Before { UnsavedRows, OnlyTitleAndTempoChanged, SavedRows };

// asked means the discard question is the first message shown. opened means the file dialog
// appeared and the file was loaded.
struct QuestionCase {
    const char* name;
    Before before;
    MessageAnswer answer;
    bool asked;
    bool opened;
};

class OpenQuestion : public FileFixture, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(OpenQuestion, IsAskedOnlyForUnsavedRowsAndCancelKeepsTheDocument)
{
    switch (GetParam().before) {
    case Before::UnsavedRows:
        enterNote(12, 4);
        break;
    case Before::OnlyTitleAndTempoChanged:
        typeTitle(QStringLiteral("題"));
        chooseTempo(0);
        break;
    case Before::SavedRows:
        // Rows loaded this way count as saved, so the open asks nothing even though the document
        // has rows.
        loadRows({121, 991});
        break;
    }
    const Document before = document();
    writeFile(path("three.tun"), kThreeRowsFile);
    // Where no question is asked, the queued Cancel is never used and the open goes ahead.
    messages.answerNext(GetParam().answer);

    openPath(path("three.tun"));

    EXPECT_EQ(!messages.shown().empty() && messages.shown().front() == kDiscardQuestion, GetParam().asked);
    EXPECT_EQ(dialogs.openShown.size(), GetParam().opened ? 1u : 0u);
    if (GetParam().opened)
        EXPECT_EQ(rows(), kThreeRows);
    else
        EXPECT_EQ(document(), before);
}

// The empty prefix plus caseName gives each case the name it is listed with.
INSTANTIATE_TEST_SUITE_P(
    , OpenQuestion,
    ::testing::Values(QuestionCase{"UnsavedRowsOk", Before::UnsavedRows, MessageAnswer::Ok, true, true},
                      QuestionCase{"UnsavedRowsCancel", Before::UnsavedRows, MessageAnswer::Cancel, true,
                                   false},
                      QuestionCase{"OnlyTitleAndTempoChanged", Before::OnlyTitleAndTempoChanged,
                                   MessageAnswer::Cancel, false, true},
                      QuestionCase{"SavedRows", Before::SavedRows, MessageAnswer::Cancel, false, true}),
    caseName);

// ---- What a file holds, as the document shows it ----------------------------------------

struct Loading {
    const char* name;
    QByteArray bytes;
    std::vector<RowCode> rows;
    QString title;
    int tempoIndex;
    std::vector<Message> messages;
};

// Lets gtest print the case by its name instead of dumping the bytes.
void PrintTo(const Loading& loading, std::ostream* os) { *os << loading.name; }

std::vector<RowCode> times(int count, RowCode code) { return std::vector<RowCode>(std::size_t(count), code); }

// 33 characters. TitleWiderThanTheLimit expects the title cut to the first 32, with kTitleLimit
// shown before kOpened.
const QString kLongTitle = QString(33, u'あ');

// Exactly 500 rows still brings kRowLimit and no kOpened. In SixHundredRowsThenATitle the tempo
// before the rows is applied, but the title after row 500 is never read. 'TeMpO=60 is taken as a
// comment, so the tempo stays at index 2. A last line without a line end is still read. A tempo of
// 100 is rounded to index 1. Later title and tempo lines override earlier ones.
const Loading kLoadings[] = {
    {"Exactly500Rows", QByteArray("O4C8\r\n").repeated(500), times(500, 121), msg::kUntitled, 2, {kRowLimit}},
    {"SixHundredRowsThenATitle",
     "'tempo=60\r\n" + QByteArray("R4\r\n").repeated(600) + "'title=late\r\n",
     times(500, 992),
     msg::kUntitled,
     0,
     {kRowLimit}},
    {"OnlyComments", "'a remark\r\n'\r\n'TeMpO=60\r\n", {}, msg::kUntitled, 2, {kOpened}},
    {"Empty", "", {}, msg::kUntitled, 2, {kOpened}},
    {"BlankLinesAreEmptyRows", "\r\nO4C8\r\n\r\n\r\nR16", {0, 121, 0, 0, 990}, msg::kUntitled, 2, {kOpened}},
    {"LinuxLineEnds", "O4C8\n\nR16\n", {121, 0, 990}, msg::kUntitled, 2, {kOpened}},
    {"Utf8WithAnInvalidLine",
     "'title=\xE6\x9B\xB2\nO4C8\nO4\xE3\x83\x89\n",
     {121},
     QStringLiteral("曲"),
     2,
     {Message{msg::kReadAsUtf8.translated() + QStringLiteral("\n\n")
              + invalidLines(QStringLiteral("O4ド")).text}}},
    {"TwoInvalidLines",
     "O4C8\r\nbad one\r\nR4\r\nO6C8\r\n",
     {121, 992},
     msg::kUntitled,
     2,
     {invalidLines("O6C8")}},
    {"TempoIsRoundedToTheList", "'tempo=100\r\nO4C8\r\n", {121}, msg::kUntitled, 1, {kOpened}},
    {"TitleWiderThanTheLimit",
     sjis("'title=" + kLongTitle + "\r\nO4C8\r\n"),
     {121},
     kLongTitle.chopped(1),
     2,
     {kTitleLimit, kOpened}},
    {"NoteOutsideTheKeyboard", "O3C8\r\n", {1}, msg::kUntitled, 2, {kOpened}},
    {"LastTitleAndTempoWin",
     "'title=one\r\n'tempo=60\r\n'title=two\r\n'tempo=180\r\n",
     {},
     "two",
     4,
     {kOpened}},
};

class OpenLoading : public FileFixture, public ::testing::WithParamInterface<Loading> {};

// For every file, the list must hold EndRow items and end with an empty one, whatever rows were
// read.
TEST_P(OpenLoading, MakesTheRowsTitleAndTempoAndTellsWhatItFound)
{
    writeFile(path("melody.tun"), GetParam().bytes);

    openPath(path("melody.tun"));

    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(list.count(), session.document.EndRow);
    EXPECT_EQ(list.itemText(session.document.EndRow - 1), "");
    EXPECT_EQ(controls.titleText(), GetParam().title);
    EXPECT_EQ(controls.tempoIndex(), GetParam().tempoIndex);
    EXPECT_EQ(messages.shown(), GetParam().messages);
    EXPECT_TRUE(session.document.Saved);
    EXPECT_EQ(commandStates(), kOpenedStates);
}

TEST_F(OpenCommand, TellsWhatReadingMetBeforeTheDocumentIsSettledAndTheClosingMessageAfter)
{
    writeFile(path("long.tun"), sjis("'title=" + kLongTitle + "\r\n") + QByteArray("O4C8\r\n").repeated(501));
    writeFile(path("short.tun"), sjis("'title=" + kLongTitle + "\r\nO4C8\r\n"));
    struct Seen {
        QString text;
        int listCount;
        bool saved;
    };
    std::vector<Seen> seen;
    // Each shown message records the list size and saved flag at that moment. This makes the order
    // of loading and messages visible.
    messages.whileShown([&](const Message& message) {
        seen.push_back({message.text, list.count(), session.document.Saved});
    });

    openPath(path("long.tun"));
    openPath(path("short.tun"));

    // The rows are in the list while reading tells its findings, but the document is
    // not yet marked saved; the closing message comes once it is.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].text, msg::kTitleLimit);
    EXPECT_EQ(seen[1].text, kRowLimit.text);
    // 501 is the 500 rows kept plus the trailing empty item.
    EXPECT_EQ(seen[1].listCount, 501);
    EXPECT_FALSE(seen[1].saved);
    EXPECT_EQ(seen[2].text, msg::kTitleLimit);
    EXPECT_FALSE(seen[2].saved);
    EXPECT_EQ(seen[3].text, kOpened.text);
    EXPECT_TRUE(seen[3].saved);
}

INSTANTIATE_TEST_SUITE_P(, OpenLoading, ::testing::ValuesIn(kLoadings), caseName);

} // namespace
} // namespace tw::test

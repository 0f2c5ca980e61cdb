// The file dialog adapter, offscreen: what each dialog offers, what it gives back, the folder
// that follows the chosen file, and the folder the first dialog starts in.

#include "dialog_driver.h"
#include "support/printers.h"

#include "gui/file_dialogs.h"
#include "support/case_name.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace tw::test {
namespace {

// Each test gets a new temporary folder holding an empty songs/old.tun, and a FileDialogs with no
// parent window. The folder and its contents go when the fixture is destroyed, so no test sees
// another's files.
class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes the shared Japanese-speaking application on the first test; later calls only
        // return it.
        application();
        // If the temporary folder could not be made, the test stops here, before any file is
        // written.
        ASSERT_TRUE(folder_.isValid());
        QDir(folder_.path()).mkpath(QStringLiteral("songs"));
        QFile existing(folder_.filePath(QStringLiteral("songs/old.tun")));
        // Opening for writing is enough to create the empty file; `existing` closes it on leaving
        // SetUp.
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }

    QString root() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    // The dialogs have no parent window. Each test builds a new fixture, so the folder the dialogs
    // remember never carries over from one test to the next.
    gui::FileDialogs dialogs_{nullptr};

private:
    QTemporaryDir folder_;
};

TEST_F(FileDialogsTest, TheSaveDialogOffersTheNameAndGivesBackWhatWasTypedWithoutExtension)
{
    // The driver must exist before the call, which blocks in the dialog's modal loop; its timer
    // fires inside that loop.
    DialogDriver driver(choose(QStringLiteral("song")));

    // The name passed in only fills the name field. Typing "song" in the songs folder gives back
    // songs/song: no ".tun" is added from the filter.
    const QString chosen = dialogs_.showSaveDialog(QStringLiteral("(*.tun)"), path("songs"),
                                                   QStringLiteral("Song- A-B-mid"));

    EXPECT_EQ(driver.shown().filters, QStringList{"(*.tun)"});
    EXPECT_EQ(driver.shown().folder, path("songs"));
    EXPECT_EQ(driver.shown().name, "Song- A-B-mid");
    EXPECT_EQ(chosen, path("songs/song"));
    // The remembered folder is now the folder of the file just chosen.
    EXPECT_EQ(dialogs_.currentFolder(), path("songs"));
}

TEST_F(FileDialogsTest, TheSaveDialogLeavesTheOverwriteQuestionToTheCommand)
{
    // Any message box over the dialog would be rejected by the driver and noted in questionAsked,
    // so the expectations below fail rather than hang if the dialog asks about overwriting
    // old.tun.
    DialogDriver driver(choose(QStringLiteral("old.tun")));

    // An empty default name is passed, so the field holds only what the driver types.
    const QString chosen = dialogs_.showSaveDialog(QStringLiteral("(*.tun)"), path("songs"), {});

    EXPECT_FALSE(driver.shown().questionAsked);
    EXPECT_EQ(chosen, path("songs/old.tun"));
}

TEST_F(FileDialogsTest, TheNextDialogOfEitherKindStartsInTheChosenFilesFolder)
{
    // Taken before any dialog, to check that opening a file leaves the process's working folder as
    // it was.
    const QString processFolder = QDir::currentPath();
    // The name is relative to the folder the dialog starts in (the temporary root), so the dialog
    // resolves it to songs/old.tun.
    DialogDriver opening(choose(QStringLiteral("songs/old.tun")));
    const QString opened = dialogs_.showOpenDialog(QStringLiteral("(*.tun)"), root(), QString());

    EXPECT_EQ(opening.shown().filters, QStringList{"(*.tun)"});
    EXPECT_EQ(opening.shown().folder, root());
    EXPECT_EQ(opening.shown().fileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(opened, path("songs/old.tun"));
    EXPECT_EQ(dialogs_.currentFolder(), path("songs"));
    // Relative paths given to the program keep the meaning they had when it started.
    EXPECT_EQ(QDir::currentPath(), processFolder);

    // Cancelling is enough here: the test only looks at the folder the second dialog started in.
    DialogDriver saving(cancel);
    // The remembered folder is passed back as the start, as a caller of the adapter would do.
    dialogs_.showSaveDialog(QStringLiteral("(*.tun)"), dialogs_.currentFolder(), {});
    EXPECT_EQ(saving.shown().folder, path("songs"));
}

TEST_F(FileDialogsTest, CancelGivesTheEmptyTextAndKeepsTheFolder)
{
    // Whatever folder the dialogs start with. Cancelling must not move it to the folder the dialog
    // was shown in.
    const QString before = dialogs_.currentFolder();
    DialogDriver driver(cancel);

    // A cancelled dialog gives back the empty string.
    EXPECT_EQ(dialogs_.showOpenDialog(QStringLiteral("(*.tun)"), path("songs"), QString()), "");
    EXPECT_EQ(dialogs_.currentFolder(), before);
}

TEST_F(FileDialogsTest, BothDialogsSpeakJapaneseAndShowTheirColumnsWhole)
{
    struct Seen {
        QStringList labels;
        QStringList buttons;
        QSize size;
        std::vector<std::pair<int, int>> columns; //!< shown width, width the contents need
    };
    // The closure keeps a reference to `seen`. `opening` and `saving` outlive both drivers, so the
    // reference stays valid while the closure can run.
    const auto look = [](Seen& seen) {
        return [&seen](QFileDialog& dialog) {
            // These object names belong to the widgets that make up Qt's own QFileDialog, not to a
            // native desktop dialog.
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                seen.labels << dialog.findChild<QLabel*>(QLatin1String(name))->text();
            for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
                seen.buttons << button->text();
            seen.size = dialog.size();
            const QHeaderView* header = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
            // The loop starts at column 1, so the name column is not checked.
            for (int column = 1; column < header->count(); ++column)
                seen.columns.emplace_back(header->sectionSize(column), header->sectionSizeHint(column));
            cancel(dialog);
        };
    };
    Seen opening;
    Seen saving;
    {
        DialogDriver driver(look(opening));
        dialogs_.showOpenDialog(QStringLiteral("(*.tun)"), path("songs"), QString());
    }
    {
        DialogDriver driver(look(saving));
        dialogs_.showSaveDialog(QStringLiteral("(*.tun)"), path("songs"), QStringLiteral("曲"));
    }

    for (const Seen* seen : {&opening, &saving}) {
        // One label per object name looked up, so fewer means a lookup went wrong.
        ASSERT_EQ(seen->labels.size(), 3);
        // "Look in:", "File name:" and "Files of type:" in Japanese: no Latin letters left.
        for (const QString& label : seen->labels)
            EXPECT_FALSE(label.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                << label.toStdString();
        EXPECT_TRUE(seen->buttons.contains(QStringLiteral("キャンセル")))
            << seen->buttons.join(u'|').toStdString();
        // The dialog is at least 700 pixels wide.
        EXPECT_GE(seen->size.width(), 700);
        // Each column after the name column is shown at least as wide as its header's size hint
        // for the contents.
        for (const auto& [shown, needed] : seen->columns)
            EXPECT_GE(shown, needed);
    }
}

// Qt's file list writes these in the system's locale and its folders' type in English; under an
// English or C locale they came out as "157 bytes", "5 Mar 2024 07:08:09" and "Folder" beside
// the Japanese headers.
TEST_F(FileDialogsTest, TheFileListWritesSizesDatesAndFoldersInJapanese)
{
    // A file of exactly 157 bytes with a fixed modification time, so the expected size and date
    // text can be written out in full.
    QFile tune(path("songs/tune.tun"));
    ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
    tune.write(QByteArray(157, 'x'));
    // The data is flushed before the time is set, so no buffered write can land afterwards and
    // move the time.
    tune.flush();
    ASSERT_TRUE(
        tune.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), QFileDevice::FileModificationTime));
    tune.close();
    // A subfolder, so that the list holds a row whose type column names a folder.
    ASSERT_TRUE(QDir(path("songs")).mkdir(QStringLiteral("album")));

    // Column indices of the file list: 0 is the name, then size, type and date modified.
    constexpr int kSize = 1;
    constexpr int kType = 2;
    constexpr int kDate = 3;
    QString size;
    QString date;
    QString folderType;
    DialogDriver driver([&](QFileDialog& dialog) {
        const QTreeView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        // Looks for a row by its display text among the children of the list's root index. If
        // nothing matches, value(0) gives an invalid index, and the wait below keeps polling.
        const auto row = [list](const QString& name) {
            const QAbstractItemModel* model = list->model();
            return model->match(model->index(0, 0, list->rootIndex()), Qt::DisplayRole, name).value(0);
        };
        // The list is filled from a thread of Qt's; a row comes when it has been read.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !row(QStringLiteral("tune.tun")).siblingAtColumn(kDate).data().toString().isEmpty()
                && row(QStringLiteral("album")).isValid();
        }));
        size = row(QStringLiteral("tune.tun")).siblingAtColumn(kSize).data().toString();
        date = row(QStringLiteral("tune.tun")).siblingAtColumn(kDate).data().toString();
        folderType = row(QStringLiteral("album")).siblingAtColumn(kType).data().toString();
        cancel(dialog);
    });
    // The dialog starts in the songs folder, so tune.tun and album are the rows shown.
    dialogs_.showOpenDialog(QStringLiteral("(*.tun)"), path("songs"), QString());

    EXPECT_EQ(size, QStringLiteral("157 バイト"));
    // The date has no seconds: 07:08:09 is shown as 7:08.
    EXPECT_EQ(date, QStringLiteral("2024/03/05 7:08"));
    EXPECT_EQ(folderType, QStringLiteral("フォルダ"));
}

// ---- Where the first dialog starts ------------------------------------------------------

struct StartCase {
    const char* name;
    // With nullptr, no user-dirs file is written, so only the fallback rules decide.
    const char* userDirs; //!< the desktop's user-dirs file; nullptr for none
    // When set, both Documents and Dokumente are created. The cases then differ only in whether
    // the user-dirs file names Dokumente.
    bool documentsExist;
    const char* expected; //!< below the test's home folder; "" for the home folder itself
};

// Test messages name a case by its name alone.
void PrintTo(const StartCase& start, std::ostream* os) { *os << start.name; }

// Points HOME and XDG_CONFIG_HOME at a temporary home for the test, and puts them back in
// TearDown.
class StartFolder : public ::testing::TestWithParam<StartCase> {
protected:
    void TearDown() override
    {
        // Both variables are restored even when an assertion ended the test early, so later tests
        // see the real environment.
        restore("HOME", oldHome_);
        restore("XDG_CONFIG_HOME", oldConfig_);
    }

    // Unsets a variable that was unset before, instead of setting it to an empty value.
    static void restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static std::optional<QByteArray> valueOf(const char* name)
    {
        // qgetenv alone gives an empty array both for an unset variable and for one set to "", so
        // the set check keeps the two apart.
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    QTemporaryDir home_;
    // Read when the fixture is constructed, before the test body changes either variable.
    std::optional<QByteArray> oldHome_ = valueOf("HOME");
    std::optional<QByteArray> oldConfig_ = valueOf("XDG_CONFIG_HOME");
};

TEST_P(StartFolder, IsTheDocumentsFolderElseHomeNeverTheProgramsFolder)
{
    application();
    QDir home(home_.path());
    if (GetParam().documentsExist) {
        home.mkpath(QStringLiteral("Documents"));
        home.mkpath(QStringLiteral("Dokumente"));
    }
    if (GetParam().userDirs) {
        home.mkpath(QStringLiteral(".config"));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(GetParam().userDirs);
    }
    // Both variables point into the temporary home before startFolder is called. In the user-dirs
    // case, $HOME in the file refers to this same folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());

    // An empty expected path means the home folder itself. "Dokumente" means <home>/Dokumente.
    const QString expected = *GetParam().expected ? home.filePath(GetParam().expected) : home.path();
    EXPECT_EQ(gui::startFolder(), expected);
    // The program's own folder (a build folder, or /usr/bin once installed) is never offered.
    EXPECT_EQ(gui::FileDialogs(nullptr).currentFolder(), expected);
}

// The empty prefix leaves the suite's name as it is, and caseName names each case.
INSTANTIATE_TEST_SUITE_P(
    , StartFolder,
    ::testing::Values(StartCase{"Documents", nullptr, true, "Documents"},
                      StartCase{"NamedByTheDesktop", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", true,
                                "Dokumente"},
                      StartCase{"DocumentsMissing", nullptr, false, ""},
                      StartCase{"NamedButMissing", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", false, ""}),
    caseName);

} // namespace
} // namespace tw::test

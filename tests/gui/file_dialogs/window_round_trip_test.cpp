// A melody entered in the real window, saved through the real save dialog and opened again
// through the real open dialog, comes back as it was. Offscreen; only the message boxes and
// the sound are scripted.

#include "dialog_driver.h"
#include "gui/shell/main_window_fixture.h"
#include "support/printers.h"
#include "support/recording_midi.h"
#include "support/scripted_message_box.h"

#include "core/editor/session.h"
#include "gui/main_window.h"
#include "gui/picture_button.h"
#include "gui/score_list_widget.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

// Builds the real window with scripted message boxes and recording MIDI output, plus a temporary
// folder to save into.
class WindowRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(gui::loadAndActivate(window)); }

    //! The desktop's own file dialogs; a scripted message box and MIDI output.
    gui::MainWindow::Services services()
    {
        // services() runs while `window` is being built, so the application must exist before
        // MainWindow is constructed.
        application();
        // The raw pointer is kept before ownership moves into Services. The window holds the box,
        // so `messages` stays valid while the window lives.
        auto scripted = std::make_unique<ScriptedMessageBox>();
        messages = scripted.get();
        gui::MainWindow::Services s;
        s.midi = std::make_unique<RecordingMidi>();
        s.messages = std::move(scripted);
        return s;
    }

    void click(const QString& name)
    {
        auto* button = window.findChild<gui::PictureButton*>(name);
        // Stops only this helper: the test carries on, and a missing button shows up as a failed
        // expectation later.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    void trigger(Command entry, const QString& typedPath)
    {
        // The driver is armed before the action fires, because the action blocks in the dialog's
        // modal loop.
        DialogDriver driver(choose(typedPath));
        window.widgets().action(entry)->trigger();
        // The folder is only filled in once the driver has seen a file dialog. An empty folder
        // means none came up before the driver's 500 polls ran out.
        ASSERT_TRUE(driver.shown().folder.size() > 0) << "no dialog came up";
    }

    // Operator== and PrintTo let a whole screen be compared in one expectation and printed when it
    // differs.
    struct Shown {
        QStringList rows;
        QString title;
        QString tempo;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend void PrintTo(const Shown& s, std::ostream* os)
        {
            ::PrintTo(s.rows, os);
            *os << ' ';
            ::PrintTo(s.title, os);
            *os << ' ' << s.tempo.toStdString();
        }
    };
    Shown shown()
    {
        return {test::ScoreListUser(window.session().view).texts(), window.widgets().txtTitle->text(),
                window.widgets().cmbTempo->currentText()};
    }

    ScriptedMessageBox* messages = nullptr;
    // Declared after `messages`, so services() can set that pointer during the window's
    // construction.
    gui::MainWindow window{services()};
    QTemporaryDir folder;
};

TEST_F(WindowRoundTrip, AMelodySavedAndOpenedAgainComesBackAsItWas)
{
    click(QStringLiteral("imgKey_12"));
    click(QStringLiteral("imgLen_4"));
    click(QStringLiteral("imgRest_2"));
    click(QStringLiteral("imgKey_29"));
    click(QStringLiteral("imgLen_7"));
    QLineEdit* title = window.widgets().txtTitle;
    title->clear();
    // The title is entered through an input-method commit, the way Japanese text arrives, rather
    // than as key presses.
    QInputMethodEvent typed; // typed through the input method, as Japanese is
    typed.setCommitString(QStringLiteral("テスト曲"));
    QApplication::sendEvent(title, &typed);
    QTest::keyClick(window.widgets().cmbTempo, Qt::Key_Up);
    const Shown entered = shown();
    ASSERT_EQ(entered.rows.size(), 4);
    ASSERT_EQ(entered.title, "テスト曲");
    ASSERT_EQ(entered.tempo, "90");

    // The typed name has no extension. The check below shows that saving added ".tun".
    trigger(Command::Save, folder.filePath("song"));
    ASSERT_TRUE(QFile::exists(folder.filePath("song.tun")));
    // New leaves a list of one row.
    window.widgets().action(Command::New)->trigger();
    ASSERT_EQ(window.widgets().lstScore->model()->rowCount(), 1);
    // A bare name is enough, because the open dialog starts in the folder the save went to.
    trigger(Command::Open, QStringLiteral("song.tun")); // the open dialog starts where the save went

    EXPECT_EQ(shown(), entered);
    // Opening shows exactly one message.
    EXPECT_EQ(messages->texts(), QStringList{"ファイルを開きました。"});
    EXPECT_EQ(window.session().document.FilePath, folder.filePath("song.tun"));
}

TEST_F(WindowRoundTrip, AMelodyExportedAsMidiAndImportedAgainComesBackAsItWasButNew)
{
    click(QStringLiteral("imgKey_17"));
    click(QStringLiteral("imgLen_3"));
    click(QStringLiteral("imgRest_1"));
    click(QStringLiteral("imgKey_24"));
    click(QStringLiteral("imgLen_6"));
    QTest::keyClick(window.widgets().cmbTempo, Qt::Key_Down);
    const Shown entered = shown();
    ASSERT_EQ(entered.rows.size(), 4);
    ASSERT_EQ(entered.tempo, "150");

    trigger(Command::ExportMidi, folder.filePath("song"));
    ASSERT_TRUE(QFile::exists(folder.filePath("song.mid")));
    // The scripted box answers the question New asks, and takeShown then drops the messages so
    // far, so only the import's message is counted below.
    window.widgets().action(Command::New)->trigger(); // asks, and OK discards the melody
    messages->takeShown();
    trigger(Command::Import, QStringLiteral("song.mid"));

    EXPECT_EQ(shown().rows, entered.rows);
    EXPECT_EQ(shown().tempo, entered.tempo);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->shown().front().text.startsWith(QStringLiteral("インポートしました。")));
    // An imported melody has no file path and counts as unsaved.
    EXPECT_EQ(window.session().document.FilePath, QString());
    EXPECT_FALSE(window.session().document.Saved);
}

TEST_F(WindowRoundTrip, AMelodyExportedAsMusicXmlAndImportedAgainComesBackAndItsScorePrintsToAPdf)
{
    click(QStringLiteral("imgKey_18"));
    click(QStringLiteral("imgLen_6"));
    click(QStringLiteral("imgKey_12"));
    click(QStringLiteral("imgLen_7"));
    click(QStringLiteral("imgRest_1"));
    const Shown entered = shown();
    ASSERT_EQ(entered.rows.size(), 4);

    trigger(Command::ExportPdf, folder.filePath("song"));
    QFile pdf(folder.filePath("song.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first five bytes of the file must be the PDF header.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // A bare name works here, because the dialog starts where the PDF went.
    trigger(Command::ExportMusicXml, QStringLiteral("song"));
    ASSERT_TRUE(QFile::exists(folder.filePath("song.musicxml")));
    window.widgets().action(Command::New)->trigger();
    messages->takeShown();
    trigger(Command::Import, QStringLiteral("song.musicxml"));

    // The melody ends in a rest, and keeps it.
    EXPECT_EQ(shown().rows, entered.rows);
    EXPECT_EQ(shown().tempo, entered.tempo);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->shown().front().text.startsWith(QStringLiteral("インポートしました。")));
}

} // namespace
} // namespace tw::test

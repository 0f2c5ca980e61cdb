// The main window's wiring: mouse and keyboard events reach the editor's
// handlers, and the close control runs the closing procedure. The document
// logic itself is proven by the editor's own tests.

#include "codecs/score/row_text.h"
#include "gui/score_list_widget.h"
#include "gui/shell/main_window_fixture.h"
#include "support/case_name.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

TEST_F(MainWindowTest, PressingAndReleasingAKeyAndALengthWritesARow)
{
    clickWith(Qt::RightButton, QStringLiteral("imgKey_12"));
    EXPECT_EQ(listTexts(), QStringList{QString()}) << "the right button does nothing";

    // The key alone writes a pending row: octave mark 1 and pitch name 0 for key 12, with the
    // length field still empty.
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    EXPECT_EQ(listTexts(),
              QStringList{composeRowText(1, {lookup(OctaveMarks, 1), lookup(PitchNames, 0), {}})})
        << "the key alone leaves the row pending";

    // Key 12 with length 3 gives code 123 (key times ten plus length), and a fresh blank row
    // follows the written one.
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    EXPECT_EQ(listTexts(), (QStringList{composeRowText(1, fieldsForCode(123)), QString()}));
    // The selection moves down onto the new blank row, row 1, ready for the next note.
    const QModelIndexList selected = window.widgets().lstScore->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), 1);
}

TEST_F(MainWindowTest, TheTitleBoxsContextMenuSpeaksJapanese)
{
    // The menu is built as the line edit builds it for a right click; the unique_ptr deletes it at
    // the end of the test.
    const std::unique_ptr<QMenu> menu(window.widgets().txtTitle->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();

    // At least seven entries must be present, so a menu that came out empty cannot pass the
    // English checks below.
    ASSERT_GE(texts.size(), 7);
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(QLatin1String(english)))
            << english << " in " << texts.join(u'|').toStdString();
}

TEST_F(MainWindowTest, TheControlWithTheKeyboardFocusIsRingedPlainly)
{
    QWidget* client = window.widgets().client;
    auto* mark = client->findChild<QWidget*>(QStringLiteral("focusMark"));
    ASSERT_NE(mark, nullptr);
    QComboBox* tempo = window.widgets().cmbTempo;
    // Just left of the tempo box, in the middle of its height: wood, or the ring.
    const QPoint beside = tempo->geometry().topLeft() + QPoint(-2, tempo->height() / 2);
    // Each call grabs the client afresh, so the two samples show the painting as it was after each
    // focus change.
    const auto shade = [&] { return QColor(client->grab().toImage().pixel(beside)); };

    window.widgets().txtTitle->setFocus();
    // The focus change reaches the mark through events; without processing them the grab would
    // still show the old state.
    QCoreApplication::processEvents();
    const QColor unfocused = shade();
    tempo->setFocus();
    QCoreApplication::processEvents();
    const QColor focused = shade();

    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->geometry().contains(tempo->geometry()));
    // The summed channel difference can reach at most 765; above 150 means a plainly visible
    // change rather than a faint shade.
    const int distance = std::abs(focused.red() - unfocused.red())
        + std::abs(focused.green() - unfocused.green()) + std::abs(focused.blue() - unfocused.blue());
    EXPECT_GT(distance, 150) << "the ring must stand out from the wood";
    window.widgets().lstScore->setFocus();
    QCoreApplication::processEvents();
    // The mark follows the focus to a second control, not only to the tempo box.
    EXPECT_TRUE(mark->geometry().contains(window.widgets().lstScore->geometry()));
}

// One typed title: the count of width-limit messages it raises and the text left in both the box
// and the document.
struct TitleCase {
    const char* name;
    QString typed;
    int messages;
    QString kept;
};

// gtest prints the case by its name in failure messages, instead of dumping the structure's bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleBoxTest : public MainWindowTest, public ::testing::WithParamInterface<TitleCase> {};

// The box holds at most 65 characters: every case of the width limit behaves
// as written, while a pasted megabyte can raise at most 33 messages.
TEST_P(TitleBoxTest, UserInputRunsTheWidthLimitOncePerRemovedCharacter)
{
    const TitleCase& c = GetParam();
    QLineEdit* title = window.widgets().txtTitle;
    title->clear();
    // The whole string arrives as one input-method commit, as a paste or an input method delivers
    // it, rather than as key presses.
    QInputMethodEvent typed;
    typed.setCommitString(c.typed);
    QApplication::sendEvent(title, &typed);

    EXPECT_EQ(int(messages->shown().size()), c.messages);
    EXPECT_EQ(title->text(), c.kept);
    EXPECT_EQ(window.session().document.Title, c.kept);
}

// Thirty-seven full-width characters: 32 of them fill the width of 64 ASCII characters, so 5 are
// removed and 5 messages follow.
const QString kFullWidth37 = QString(37, QChar(u'あ'));
// Sixty-five ASCII characters are one over the width, so one character goes and one message is
// raised.
const QString kAscii65 = QString(65, QLatin1Char('a'));

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleBoxTest,
    ::testing::Values(TitleCase{"FitsAsTyped", QStringLiteral("かえるのうた"), 0,
                                QStringLiteral("かえるのうた")},
                      TitleCase{"ThirtySevenFullWidth", kFullWidth37, 5, kFullWidth37.left(32)},
                      TitleCase{"SixtyFiveAscii", kAscii65, 1, kAscii65.left(64)},
                      TitleCase{"AMegabyte", QString(1 << 20, QChar(u'あ')), 33, kFullWidth37.left(32)}),
    test::caseName);

TEST_F(MainWindowTest, OnlyTheUsersTitleAndTempoMarkTheDocumentModified)
{
    // Start-up put "無題" and "120" into the controls without raising the handlers.
    EXPECT_EQ(window.widgets().txtTitle->text(), QStringLiteral("無題"));
    EXPECT_EQ(window.widgets().cmbTempo->currentText(), QStringLiteral("120"));
    EXPECT_FALSE(control(QStringLiteral("imgSave"))->isEnabled());
    EXPECT_TRUE(window.session().document.Saved);

    // A key press goes through the combo box's change handler, unlike the start-up filling. Moving
    // one entry down from 120 gives 150 at index 3.
    QTest::keyClick(window.widgets().cmbTempo, Qt::Key_Down);
    EXPECT_EQ(window.widgets().cmbTempo->currentText(), QStringLiteral("150"));
    EXPECT_EQ(window.session().document.TempoIndex, 3);
    EXPECT_TRUE(control(QStringLiteral("imgSave"))->isEnabled());
    EXPECT_FALSE(window.session().document.Saved);
}

TEST_F(MainWindowTest, TheStartOptionClickedIsWhereTheNextPlayStarts)
{
    EXPECT_EQ(window.session().document.PlayFrom, PlayStart::FromTop);
    // The second radio button stands for starting from the current row.
    QTest::mouseClick(window.widgets().optPlayStart[1], Qt::LeftButton);
    EXPECT_EQ(window.session().document.PlayFrom, PlayStart::FromRow);
    // Choosing where play starts leaves the document unmodified, unlike a title or tempo change.
    EXPECT_TRUE(window.session().document.Saved);
}

struct ShortcutCase {
    const char* action;
    QKeyCombination keys;
};

TEST_F(MainWindowTest, MenuShortcutsReachTheirEntriesWhileTheListHasFocus)
{
    const ShortcutCase cases[]{
        {"mnuNew", Qt::CTRL | Qt::Key_N},
        {"mnuOpen", Qt::CTRL | Qt::Key_O},
        {"mnuSave", Qt::CTRL | Qt::Key_S},
        {"mnuCopy", Qt::CTRL | Qt::Key_C},
        {"mnuPaste", Qt::CTRL | Qt::Key_V},
        {"mnuInsert", Qt::CTRL | Qt::Key_I},
        {"mnuDel", QKeyCombination(Qt::Key_Delete)},
        {"mnuUndo", Qt::CTRL | Qt::Key_Z},
    };
    ScoreListWidget* list = window.widgets().lstScore;
    for (const ShortcutCase& c : cases) {
        auto* action = window.findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        // Whatever the last command left disabled, the shortcut is tried enabled.
        action->setEnabled(true);
        // Focus is set and checked on every pass, so each shortcut is tried from the list whatever
        // the previous command did.
        list->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), list);
        // A fresh spy per action counts only the triggers caused by this key press.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(list, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << c.action;
    }
}

TEST_F(MainWindowTest, TheNewShortcutRunsTheNewCommand)
{
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    // The scripted box gives Cancel to the confirmation that New raises over the unsaved row.
    messages->answerNext(MessageAnswer::Cancel);

    QTest::keyClick(window.widgets().lstScore, Qt::Key_N, Qt::ControlModifier);

    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("編集中のデータが初期化されます。よろしいですか？"));
    // Two rows: the written note and the blank row after it.
    EXPECT_EQ(window.widgets().lstScore->model()->rowCount(), 2) << "Cancel keeps the row";
}

TEST_F(MainWindowTest, HasOneSizeAndNoMaximiseButton)
{
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes fix the window at one size, so its edges cannot be dragged
    // either.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(MainWindowTest, TheToneTickGoesWhereTheEditorPutsIt)
{
    const QStringList tones{QStringLiteral("mnuToneBeep"), QStringLiteral("mnuTone_1"),
                            QStringLiteral("mnuTone_2"),   QStringLiteral("mnuTone_3"),
                            QStringLiteral("mnuTone_4"),   QStringLiteral("mnuTone_5")};
    auto ticked = [&] {
        QStringList out;
        for (const QString& name : tones)
            if (window.findChild<QAction*>(name)->isChecked())
                out << name;
        return out;
    };
    // One exclusive group, which the desktop draws as radio items.
    const QActionGroup* group = window.findChild<QAction*>(tones[0])->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    for (const QString& name : tones)
        EXPECT_EQ(window.findChild<QAction*>(name)->actionGroup(), group) << name.toStdString();

    // Choosing the ticked entry again leaves it ticked; the menu does not toggle it.
    for (const QString& chosen : {tones[2], tones[2], tones[0], tones[0], tones[5]}) {
        window.findChild<QAction*>(chosen)->trigger();
        EXPECT_EQ(ticked(), QStringList{chosen});
    }
}

TEST_F(MainWindowTest, AClickWhileAMelodyPlaysReachesTheStopButton)
{
    // Three quarter notes of half a second; the click on the stop button comes
    // early in the first, leaving a loaded machine plenty of time to deliver it.
    for (int i = 0; i < 3; ++i) {
        clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
        clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    }
    test::RecordingMidi* midi = midiOut;
    midi->messages.clear();
    bool idleWhilePlaying = true;
    // The timer fires 40 ms into the first note, inside the nested loop that the Play click runs.
    // It records whether the session is busy, then clicks Play again, which acts as stop.
    QTimer::singleShot(40, &window, [&] {
        idleWhilePlaying = window.session().activity.idle();
        clickWith(Qt::LeftButton, QStringLiteral("imgPlay"));
    });

    clickWith(Qt::LeftButton, QStringLiteral("imgPlay")); // returns when playing ends

    EXPECT_FALSE(idleWhilePlaying);
    EXPECT_TRUE(window.session().activity.idle());
    // A note-on has status 0x9n in the low byte and a nonzero velocity in bits 16 to 23; velocity
    // zero would count as a note-off.
    const auto noteOns = std::count_if(midi->messages.begin(), midi->messages.end(), [](std::uint32_t m) {
        return (m & 0xF0) == 0x90 && (m >> 16 & 0xFF) > 0;
    });
    EXPECT_EQ(noteOns, 1) << "the melody stops after the row that was playing";
}

TEST_F(MainWindowTest, TheCloseControlRunsTheClosingProcedure)
{
    // The step runs in the middle of play, so the close request meets a busy window and is refused
    // without any question.
    whilePlaying([&] {
        EXPECT_FALSE(window.close()) << "refused while playing or sending";
        EXPECT_TRUE(messages->shown().empty());
    });

    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    // The row just entered makes the document unsaved, so closing asks first, and the scripted box
    // cancels.
    messages->answerNext(MessageAnswer::Cancel);
    EXPECT_FALSE(window.close()) << "Cancel keeps the window";
    EXPECT_EQ(
        messages->texts(),
        QStringList{QStringLiteral("編集中のデータは保存されていません。\n終了してもよろしいですか？")});

    // This close is asked the same question, and with the OK answer it goes through and hides the
    // window.
    EXPECT_TRUE(window.close()) << "OK ends";
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace tw::gui

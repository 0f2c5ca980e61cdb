// The window in the run's language: in an English run no window shows a Japanese character but
// the melody's own title, in the menus, tooltips, labels, rows, the about box, the splash and the
// sending window; the same tour in a Japanese run finds Japanese in each of them.

#include "gui/about_box.h"
#include "gui/run_language.h"
#include "gui/sending_window.h"
#include "gui/shell/main_window_fixture.h"
#include "gui/splash_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <map>

namespace tw::gui {
namespace {

//! Kana, kanji, the ideographic blank and punctuation, and the full- and half-width forms.
bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

//! The Japanese texts found, by the place they were shown in.
using Findings = std::map<std::string, QStringList>;

void note(Findings& found, const std::string& place, const QString& text)
{
    if (std::ranges::any_of(text, isJapanese))
        found[place] << text;
}

void noteActions(Findings& found, const std::string& place, const QWidget& holder)
{
    for (const QAction* action : holder.actions()) {
        note(found, place, action->text());
        note(found, place, action->toolTip());
    }
}

//! Every text a widget and its children show or say: captions, labels, buttons, tooltips, the
//! names a screen reader says, the items of boxes and lists, and the entries of its menus.
//! The melody's title box is left out: the title is the user's own.
void noteWidgetTexts(Findings& found, const std::string& place, QWidget& root, const QWidget* title = nullptr)
{
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        if (widget->isWindow())
            note(found, place, widget->windowTitle());
        note(found, place, widget->toolTip());
        note(found, place, widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget))
            note(found, place, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(found, place, button->text());
        if (auto* line = qobject_cast<QLineEdit*>(widget); line && line != title)
            note(found, place, line->text());
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                note(found, place, box->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column)
                    note(found, place, model.index(row, column).data().toString());
            for (int column = 0; column < model.columnCount(); ++column)
                note(found, place, model.headerData(column, Qt::Horizontal).toString());
        }
        if (!qobject_cast<QMenu*>(widget))
            noteActions(found, place, *widget);
    }
}

//! Opens a menu and its submenus as the user would, so that the menus filled when they open are
//! filled, and notes their entries.
void noteMenu(Findings& found, QMenu& menu, QPoint at)
{
    menu.popup(at);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu)) << menu.objectName().toStdString();
    noteActions(found, "menu " + menu.objectName().toStdString(), menu);
    for (const QAction* entry : menu.actions())
        if (entry->menu())
            noteMenu(found, *entry->menu(), at);
    menu.hide();
}

//! Every menu of the menu bar.
void noteMenus(Findings& found, MainWindow& window)
{
    const auto* bar = window.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (const QAction* entry : bar->actions())
        if (entry->menu())
            noteMenu(found, *entry->menu(), window.mapToGlobal(QPoint(40, 40)));
}

//! A melody of every octave mark, a sharp and a rest, so that the list shows every kind of row.
void enterRows(MainWindow& window)
{
    const auto click = [&](const QString& name) {
        auto* button = window.findChild<PictureButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    };
    for (const int key : {5, 13, 29}) {
        click(QStringLiteral("imgKey_%1").arg(key));
        click(QStringLiteral("imgLen_3"));
    }
    click(QStringLiteral("imgRest_2"));
}

//! The whole tour: the splash, the main window with a Japanese title and a few rows, every menu
//! open, the about box and the sending window while it plays.
Findings japaneseShown()
{
    Findings found;
    MainWindow window(fakeServices());
    loadAndActivate(window);
    {
        SplashWindow splash(window);
        splash.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&splash));
        noteWidgetTexts(found, "splash", splash);
    }
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("かえるのうた"));
    window.widgets().txtTitle->selectAll();
    QApplication::sendEvent(window.widgets().txtTitle, &typed);
    enterRows(window);
    EXPECT_EQ(window.widgets().lstScore->model()->rowCount(), 5) << "four rows and the end line";
    noteWidgetTexts(found, "main window", window, window.widgets().txtTitle);
    noteMenus(found, window);

    auto* about = new AboutBox(&window);
    about->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
    noteWidgetTexts(found, "about box", *about);
    about->close();

    SendingWindow* shown = nullptr;
    SendingWindow sending(&window, [&] {
        noteWidgetTexts(found, "sending window", *shown);
        return true;
    });
    shown = &sending;
    sending.exec();
    EXPECT_TRUE(sending.played());
    return found;
}

void removeTranslations()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

//! A run in the one language a test chooses, as the programs choose it; afterwards the Japanese
//! of the other tests comes back.
class WindowLanguage : public ::testing::Test {
protected:
    void SetUp() override { removeTranslations(); }
    void TearDown() override
    {
        removeTranslations();
        useLanguage(*qApp, Language::Japanese);
    }
};

TEST_F(WindowLanguage, EnglishRunShowsNoJapaneseButTheTitle)
{
    ASSERT_TRUE(useLanguage(*qApp, *languageNamed(u"en")));
    const Findings found = japaneseShown();
    for (const auto& [place, texts] : found)
        ADD_FAILURE() << place << ": " << texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(WindowLanguage, JapaneseRunShowsJapaneseEverywhere)
{
    useLanguage(*qApp, Language::Japanese);
    const Findings found = japaneseShown();
    // Each place the English run is checked in, and each menu, is seen to hold Japanese.
    std::vector<std::string> places;
    for (const auto& [place, texts] : found)
        places.push_back(place);
    const std::vector<std::string> expected{
        "about box",      "main window",    "menu mnuEdit",     "menu mnuFile",   "menu mnuHelp",
        "menu mnuListen", "menu mnuMidiIn", "menu mnuToneMenu", "sending window", "splash"};
    EXPECT_EQ(places, expected);
}

} // namespace
} // namespace tw::gui

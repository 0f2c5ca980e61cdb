// What a screen reader finds in the main window: every control with a name,
// the role it acts in and whether it can be used now; the picture buttons
// with their tooltip as the description; the score list's rows as they read.

#include "gui/shell/main_window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tw::gui {
namespace {

QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        ADD_FAILURE() << widget->objectName().toStdString() << " has no accessible interface";
    return face;
}

//! The name a screen reader says for `widget`; empty, and a failure, when it has no interface.
QString nameOf(QWidget* widget)
{
    const QAccessibleInterface* face = accessible(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

class AccessibilityTest : public MainWindowTest {
protected:
    //! Every control of the window: what is enabled or disabled depends on the moment.
    void expectEveryControlReadable()
    {
        const WindowWidgets& w = window.widgets();
        std::vector<std::pair<QWidget*, QAccessible::Role>> controls{
            {w.lstScore, QAccessible::Table},
            {w.txtTitle, QAccessible::EditableText},
            {w.cmbTempo, QAccessible::ComboBox},
            {w.optPlayStart[0], QAccessible::RadioButton},
            {w.optPlayStart[1], QAccessible::RadioButton}};
        for (PictureButton* button : window.widgets().client->findChildren<PictureButton*>())
            controls.emplace_back(button, QAccessible::Button);
        ASSERT_EQ(controls.size(), 5u + 11 + 25 + 8 + 5 + 2);

        for (const auto& [control, role] : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            QAccessibleInterface* face = accessible(control);
            if (!face)
                continue;
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
            EXPECT_EQ(face->role(), role);
            EXPECT_EQ(face->state().disabled, !control->isEnabled());
            if (role == QAccessible::Button && !control->toolTip().isEmpty()) {
                EXPECT_EQ(face->text(QAccessible::Description), control->toolTip());
            }
        }
    }
};

TEST_F(AccessibilityTest, EveryControlHasANameARoleAndItsEnabledState)
{
    expectEveryControlReadable();
    const std::pair<const char*, std::u16string_view> names[]{
        {"imgLen_3", u"4分音符"}, {"imgKey_18", u"ファ＃"}, {"imgKey_29", u"高いファ"},
        {"imgNew", u"新規作成"},  {"txtTitle", u"曲名"},    {"lstScore", u"楽譜"},
        {"imgCheese", u"チーズ"}, {"imgApple", u"りんご"}};
    for (const auto& [name, expected] : names)
        EXPECT_EQ(nameOf(control<QWidget>(QLatin1String(name))), text(expected)) << name;
    // On Linux Qt reads a combo box's value as its name, as the desktop's readers expect; they
    // announce the tempo box with the label that names it. The name given stays with the widget
    // for the other platforms.
    QAccessibleInterface* tempo = accessible(window.widgets().cmbTempo);
    ASSERT_NE(tempo, nullptr);
    const auto labels = tempo->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("テンポ"));
    EXPECT_EQ(window.widgets().cmbTempo->accessibleName(), QStringLiteral("テンポ"));

    // With a row written, other commands are on and others off.
    clickWith(Qt::LeftButton, QStringLiteral("imgKey_12"));
    clickWith(Qt::LeftButton, QStringLiteral("imgLen_3"));
    expectEveryControlReadable();
}

TEST_F(AccessibilityTest, TheScreenReadersPressIsALeftClickAndTheListReadsItsRows)
{
    // The press action is what a screen reader does with a button.
    for (const char* name : {"imgKey_12", "imgLen_3", "imgRest_2"}) {
        QAccessibleInterface* button = accessible(control(QLatin1String(name)));
        ASSERT_NE(button, nullptr) << name;
        QAccessibleActionInterface* action = button->actionInterface();
        ASSERT_NE(action, nullptr) << name;
        action->doAction(QAccessibleActionInterface::pressAction());
        // The press lasts as long as Qt shows the button down; it clicks when it comes up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !control(QLatin1String(name))->isDown(); }, 10000)) << name;
    }
    EXPECT_EQ(window.session().document.EndRow, 3);

    // A row reads cell by cell, each cell its own field without the blanks that line the
    // fields up: "001, ド, 4分音符".
    QAccessibleInterface* list = accessible(window.widgets().lstScore);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 4);
    const auto cells = [table](int row) {
        QStringList read;
        for (int column = 0; column < table->columnCount(); ++column)
            read << table->cellAt(row, column)->text(QAccessible::Name).trimmed();
        return read;
    };
    EXPECT_EQ(cells(0), (QStringList{"001", "", "ド", "4分音符"}));
    EXPECT_EQ(cells(1), (QStringList{"002", "", "", "4分休符"}));
    EXPECT_EQ(cells(2), (QStringList{"", "", "", ""})) << "the end line";
    EXPECT_EQ(table->columnDescription(2), QStringLiteral("音階"));
}

} // namespace
} // namespace tw::gui

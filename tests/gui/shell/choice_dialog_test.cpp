// The choice adapter, offscreen: the caption, the prompt and the table as the list gives them,
// the first entry chosen when it opens, and OK, another entry or Cancel as the answer.

#include "gui/choice_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

struct Seen {
    QString caption;
    QString prompt;
    QStringList headings;
    QStringList firstColumn;
    int current = -1;
};

//! Shows the list and, once the dialog is up, records it and answers with `answer`.
std::optional<int> chooseWith(const ChoiceList& list, Seen& seen,
                              const std::function<void(QDialog&, QTreeWidget&)>& answer)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        auto* table = dialog->findChild<QTreeWidget*>(QStringLiteral("choiceList"));
        ASSERT_NE(table, nullptr);
        seen.caption = dialog->windowTitle();
        seen.prompt = dialog->findChild<QLabel*>()->text();
        for (int i = 0; i < table->columnCount(); ++i)
            seen.headings << table->headerItem()->text(i);
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            seen.firstColumn << table->topLevelItem(i)->text(0);
        seen.current = table->indexOfTopLevelItem(table->currentItem());
        answer(*dialog, *table);
    });
    poll.start(10);
    return ChoiceDialog(nullptr).choose(list);
}

const ChoiceList kList{QStringLiteral("インポート"),
                       QStringLiteral("取り込む曲を選んでください。"),
                       {QStringLiteral("番号"), QStringLiteral("曲名")},
                       {{QStringLiteral("1"), QStringLiteral("One")},
                        {QStringLiteral("2"), QStringLiteral("Two")},
                        {QStringLiteral("3"), QStringLiteral("Three")}}};

TEST(ChoiceDialog, ShowsTheListWithTheFirstChosenAndAnswersAsTheUserDid)
{
    Seen seen;
    EXPECT_EQ(chooseWith(kList, seen, [](QDialog& dialog, QTreeWidget&) { dialog.accept(); }), 0);
    EXPECT_EQ(seen.caption, QStringLiteral("インポート"));
    EXPECT_EQ(seen.prompt, kList.prompt);
    EXPECT_EQ(seen.headings, kList.headings);
    EXPECT_EQ(seen.firstColumn, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(seen.current, 0);

    EXPECT_EQ(chooseWith(kList, seen,
                         [](QDialog&, QTreeWidget& table) {
                             // A double click, or Enter, on an entry takes it.
                             emit table.itemActivated(table.topLevelItem(2), 0);
                         }),
              2);
    EXPECT_EQ(chooseWith(kList, seen, [](QDialog& dialog, QTreeWidget&) { dialog.reject(); }), std::nullopt);
}

} // namespace
} // namespace tw::gui

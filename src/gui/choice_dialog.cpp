/*
 * Shows a ChoiceList as a modal dialog over `window_` and answers with the index of the row taken,
 * or nothing. Each row of the list becomes one flat item of a tree widget whose columns fit their
 * contents. The first row starts out current, and OK, Enter or a double click accepts the current
 * row.
 */
#include "gui/choice_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tw::gui {
namespace {

//! Room for a few columns of names and numbers and a handful of entries, as a list box has.
constexpr QSize kDialogSize{520, 300};

} // namespace

std::optional<int> ChoiceDialog::choose(const ChoiceList& list)
{
    QDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("choiceDialog"));
    dialog.setWindowTitle(list.caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(list.prompt, &dialog);
    // Plain text, so a prompt containing markup characters is shown as written and not read as
    // rich text.
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);

    auto* table = new QTreeWidget(&dialog);
    table->setObjectName(QStringLiteral("choiceList"));
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setColumnCount(int(list.headings.size()));
    table->setHeaderLabels(list.headings);
    for (const QStringList& row : list.rows)
        table->addTopLevelItem(new QTreeWidgetItem(row));
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setStretchLastSection(true);
    // An empty list leaves no current item, so even an accepted dialog then returns nothing.
    if (table->topLevelItemCount() > 0)
        table->setCurrentItem(table->topLevelItem(0));
    // With the table as buddy, a mnemonic in the prompt moves focus to the table.
    prompt->setBuddy(table);
    layout->addWidget(table);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Making the activated item current first ensures the index returned is the row double-clicked
    // or entered.
    QObject::connect(table, &QTreeWidget::itemActivated, &dialog, [&](QTreeWidgetItem* item) {
        table->setCurrentItem(item);
        dialog.accept();
    });

    dialog.resize(kDialogSize);
    table->setFocus();
    if (dialog.exec() != QDialog::Accepted || !table->currentItem())
        return std::nullopt;
    // The index matches the position in `list.rows`, since one item was added per row in order.
    return table->indexOfTopLevelItem(table->currentItem());
}

} // namespace tw::gui

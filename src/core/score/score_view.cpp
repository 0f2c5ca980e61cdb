#include "core/score/score_view.h"

namespace tw {

ScoreView::ScoreView(const Document& document) : document_(document), model_(document), selection_(&model_) {}

void ScoreView::showRowsAgain()
{
    showRows();
    selectCurrentRow();
}

void ScoreView::selectRow(int row)
{
    // The list reaches the row as the arrow keys would, one line down and back up. From the
    // last line there is no line below, so the way back up ends on the line above it; callers
    // that mean the end line select the line itself.
    const bool lastLine = row == model_.rowCount() && row > 1;
    selectLine(lastLine ? row - 1 : row);
}

void ScoreView::selectLine(int row)
{
    const QModelIndex line = model_.index(row - 1, 0);
    // A list of the end line alone has no line to move to and back from: its line becomes the
    // caret and keeps the selection the user gave it.
    const bool movable = model_.rowCount() > 1;
    selection_.setCurrentIndex(line,
                               movable ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                       : QItemSelectionModel::NoUpdate);
    emit lineSelected();
}

SelectedRange ScoreView::selectedRange() const
{
    // Only the first block counts. A block that runs onto the blank end line has
    // no unselected line after it and yields its first row alone.
    SelectedRange range;
    for (int line = 0; line < model_.rowCount(); ++line) {
        const bool selected = selection_.isRowSelected(line);
        if (range.first == 0 && selected) {
            range.first = line + 1;
        } else if (range.first > 0 && !selected) {
            range.last = line;
            break;
        }
    }
    if (range.last == 0 && range.first > 0)
        range.last = range.first;
    return range;
}

int ScoreView::caretRow() const
{
    const QModelIndex caret = selection_.currentIndex();
    return caret.isValid() ? caret.row() + 1 : 0;
}

} // namespace tw

#pragma once
// The score list `lstScore` as the editor sees it: the score model, a line a row and the blank
// end line, and the selection the commands act on. The editor selects through the selection
// model by the list's rules; a view shows both and hands the user's clicks and arrow keys to
// the same selection model.

#include "core/score/document.h"
#include "core/score/score_model.h"

#include <QItemSelectionModel>
#include <QObject>

namespace tw {

//! The first and last row of the first block of selected lines; (0, 0) when none.
struct SelectedRange {
    int first = 0;
    int last = 0;
    friend bool operator==(const SelectedRange&, const SelectedRange&) = default;
};

class ScoreView final : public QObject {
    Q_OBJECT
public:
    explicit ScoreView(const Document& document);

    ScoreModel& model() { return model_; }
    const ScoreModel& model() const { return model_; }
    QItemSelectionModel& selection() { return selection_; }
    const QItemSelectionModel& selection() const { return selection_; }

    //! `PutRowText`: the row's line shows what the document now holds for it.
    void showRow(int row) { model_.rowWritten(row); }
    //! `RebuildScoreList`: every line is shown again, and nothing is selected.
    void showRows() { model_.rowsReplaced(); }
    //! Shows every line again and selects the current row.
    void showRowsAgain();

    //! `SelectRow`: the row's line alone is selected and is the caret; see the definition for
    //! the end line.
    void selectRow(int row);
    //! The row's line alone, the end line included, which selectRow leaves unselected.
    void selectLine(int row);
    //! Selects CurrentRow, the end line included.
    void selectCurrentRow() { selectLine(document_.CurrentRow); }

    //! `GetSelectedRange`.
    SelectedRange selectedRange() const;
    //! The row of the caret line, where a click or Enter chose it; 0 when there is none.
    int caretRow() const;

signals:
    //! The editor selected a line: the list takes the input focus and scrolls the caret into view.
    void lineSelected();

private:
    const Document& document_;
    ScoreModel model_;
    QItemSelectionModel selection_;
};

} // namespace tw

#pragma once
// The score as a table for the score list: a line a row, then the end line, in the columns
// No, Oct, 音階 and 長さ. It reads the rows from the document; the commands that change rows
// tell it which, so a view of it shows the document as it is.

#include "codecs/score/row_text.h"
#include "core/score/document.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace tw {

class ScoreModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    //! The fields of a row, in the order of the row text.
    enum Column { Number, Octave, Pitch, Length, ColumnCount };

    explicit ScoreModel(const Document& document);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    //! A cell shows its field of the row text, blanks and all, which keeps the columns of the
    //! fixed-pitch font in line; a screen reader hears the field without its blanks. The end
    //! line's cells are empty, unless a row waits there for its other half.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    //! The columns' headings, as the window names them.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void setHeadings(const QStringList& headings);

    //! The row's entry was written; where it was the end line, the lines grow to the new one.
    void rowWritten(int row);
    //! Rows came, went or moved: every line is read again.
    void rowsReplaced();

    //! The fields a row shows; a pending row shows what was chosen for it.
    static RowFields fieldsOf(const Row& row);

private:
    //! The field `column` of the text of line `line` (from 0).
    QString field(int line, int column) const;

    const Document& document_;
    //! The lines shown: the rows and the end line, EndRow as it was last told.
    int lines_ = 1;
    QStringList headings_;
};

} // namespace tw

/*
 * Shows the document's rows as a table for the score list, where line n (from 0) shows row n+1.
 * Cells read the document afresh each time, so the model keeps only lines_, the line count, which
 * rowWritten and rowsReplaced bring up to EndRow. rowWritten grows the table with insert notices
 * when the written row was the end line, then marks that row's line changed. rowsReplaced resets
 * the whole model, since rows may have moved anywhere.
 */
#include "core/score/score_model.h"

namespace tw {

// lines_ starts at EndRow, so the end line counts as a line from the start.
ScoreModel::ScoreModel(const Document& document) : document_(document), lines_(document.EndRow) {}

int ScoreModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_; }

int ScoreModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ScoreModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return field(index.row(), index.column());
    case Qt::AccessibleTextRole:
        // Cells are padded for the fixed-pitch columns; a screen reader gets the field without the
        // blanks.
        return field(index.row(), index.column()).trimmed();
    default:
        return {};
    }
}

QVariant ScoreModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headings_.size())
        return headings_.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ScoreModel::setHeadings(const QStringList& headings)
{
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void ScoreModel::rowWritten(int row)
{
    if (document_.EndRow > lines_) {
        beginInsertRows({}, lines_, document_.EndRow - 1);
        lines_ = document_.EndRow;
        endInsertRows();
    }
    emit dataChanged(index(row - 1, 0), index(row - 1, ColumnCount - 1));
}

void ScoreModel::rowsReplaced()
{
    beginResetModel();
    lines_ = document_.EndRow;
    endResetModel();
}

RowFields ScoreModel::fieldsOf(const Row& row)
{
    if (!row.isPending())
        return fieldsForCode(row.code);
    if (row.key() != kNoKey)
        return {lookup(OctaveMarks, row.key() / 12), lookup(PitchNames, row.key() % 12), QString()};
    return {QString(), QString(), lookup(NoteLengthNames, row.length())};
}

QString ScoreModel::field(int line, int column) const
{
    const int row = line + 1;
    const Row& entry = document_.ScoreData[std::size_t(row)];
    // The end line is blank until a row waits on it.
    if (row >= document_.EndRow && !entry.isPending())
        return {};
    const RowFields fields = fieldsOf(entry);
    switch (Column(column)) {
    case Number:
        return rowNumberText(row);
    case Octave:
        return fields.mark;
    case Pitch:
        return fields.pitch;
    case Length:
        return fields.length;
    case ColumnCount:
        break;
    }
    return {};
}

} // namespace tw

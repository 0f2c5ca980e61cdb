#include "gui/score_list_widget.h"

#include "codecs/files/cp932.h"
#include "codecs/score/row_text.h"
#include "core/score/score_model.h"
#include "gui/art/fonts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tw::gui {

namespace {

//! Where the cells begin, in columns of the fixed-pitch font: where a note's fields begin. Every
//! other row's fields lie within the same cells.
constexpr int kCellColumn[ScoreModel::ColumnCount]{0, kMarkColumn, kPitchColumn, kLengthColumn};

//! The row's line with the field of `index` alone in it, the other fields blanked to their
//! width: drawn whole, the field lands where the row text has it.
QString lineWithOnly(const QModelIndex& index)
{
    QString fields[ScoreModel::ColumnCount];
    for (int column = 0; column < ScoreModel::ColumnCount; ++column) {
        fields[column] = index.siblingAtColumn(column).data().toString();
        if (column != index.column())
            fields[column] = QString(cp932::width(fields[column]), u' ');
    }
    return rowLine(fields[ScoreModel::Number],
                   {fields[ScoreModel::Octave], fields[ScoreModel::Pitch], fields[ScoreModel::Length]});
}

//! Draws each cell as its part of one line of text across the whole row: the line's background,
//! selection and focus frame are laid out over the row and cut to the cell, and the field is
//! drawn where the row text has it. The cells of a row thus add up to the line a list of row
//! texts would draw.
class RowLineDelegate : public QStyledItemDelegate {
public:
    explicit RowLineDelegate(QTableView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setClipRect(option.rect);
        QStyledItemDelegate::paint(painter, option, index);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        return view_.style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), &view_);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->rect = QRect(0, option->rect.top(), view_.viewport()->width(), option->rect.height());
        option->text = lineWithOnly(index);
        // The line, not the cell, is the caret; and as in a list, the selection covers what
        // the line shows.
        const bool focused = view_.hasFocus() || view_.viewport()->hasFocus();
        if (focused && index.row() == view_.currentIndex().row())
            option->state |= QStyle::State_HasFocus;
        else
            option->state &= ~QStyle::State_HasFocus;
        option->showDecorationSelected =
            view_.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view_) != 0;
    }

private:
    QTableView& view_;
};

} // namespace

ScoreListWidget::ScoreListWidget(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list, as it leaves any list.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setFont(art::rowFont());
    setItemDelegate(new RowLineDelegate(*this));
}

void ScoreListWidget::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    fitColumns();
}

void ScoreListWidget::fitColumns()
{
    // Each cell begins where its field does; a field's text is drawn from the row's start, so
    // the bounds only decide which part of the line a cell draws.
    const int blank = fontMetrics().horizontalAdvance(u' ');
    horizontalHeader()->setMinimumSectionSize(1);
    int left = 0;
    for (int column = 0; column + 1 < ScoreModel::ColumnCount; ++column) {
        const int right = textLeft() + kCellColumn[column + 1] * blank;
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        setColumnWidth(column, right - left);
        left = right;
    }
    // Every line is as high as a line of a list in this font.
    QStyleOptionViewItem line;
    initViewItemOption(&line);
    line.text = QStringLiteral(" ");
    line.features |= QStyleOptionViewItem::HasDisplay;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), this).height());
}

int ScoreListWidget::textLeft() const
{
    // Qt's item views draw a text one pixel further in than the margin of the focus frame.
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

int ScoreListWidget::columnX(int column) const
{
    return x() + frameWidth() + textLeft() + column * fontMetrics().horizontalAdvance(u' ');
}

QModelIndex ScoreListWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The keys move between lines, as in a list: Left and Right stay, Home and End go to the
    // first and the last line.
    const QModelIndex current = currentIndex();
    switch (cursorAction) {
    case MoveLeft:
    case MoveRight:
        return current;
    case MoveHome:
        return model()->index(0, current.column());
    case MoveEnd:
        return model()->index(model()->rowCount() - 1, current.column());
    default:
        return QTableView::moveCursor(cursorAction, modifiers);
    }
}

void ScoreListWidget::mousePressEvent(QMouseEvent* event)
{
    // The right button leaves the selection alone, as the editor ignores it:
    // otherwise a right click could move the selection off a pending row
    // without the guard that a left click meets.
    if (event->button() == Qt::RightButton)
        return;
    QTableView::mousePressEvent(event);
}

void ScoreListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The right button is no click on a row: note entry ignores it.
    if (event->button() == Qt::RightButton)
        return;
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        emit clickedRow();
}

void ScoreListWidget::keyPressEvent(QKeyEvent* event)
{
    // The blank is a typed character too, though the list would take it as
    // "select the caret line".
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        return;
    // The arrow keys move the selection but not the row the next entry goes
    // to; Enter chooses it as a click would, without moving the selection.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        emit clickedRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tw::gui

#pragma once
// The score list `lstScore` as a widget: a table view of the score model.

#include <QTableView>

namespace tw::gui {

//! The score model's lines, drawn as the rows of text they are: a row's fields stand in the
//! columns of the fixed-pitch font that the row text gives them, and a selected line is one
//! band across the list. The lines are selected whole, several at once; the arrow keys move
//! between lines, not cells; typed characters do nothing; Enter is a click on the caret line.
class ScoreListWidget : public QTableView {
    Q_OBJECT
public:
    explicit ScoreListWidget(QWidget* parent = nullptr);

    //! The view keeps the fields in the columns of the row text.
    void setModel(QAbstractItemModel* model) override;

    //! Typed text and input-method commits would jump to a matching line and
    //! move the selection behind the editor's back.
    void keyboardSearch(const QString&) override {}

    //! Where the drawn row texts' column `column` begins, in the parent's coordinates; a column
    //! is the width of an ASCII character of the list's fixed-pitch font.
    int columnX(int column) const;

signals:
    //! After the list has processed a mouse release of any button but the right one, so its
    //! caret and selection already show the click; or Enter, a click on the caret line that the
    //! keys have selected.
    void clickedRow();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    //! Where a row's text begins inside the view's viewport.
    int textLeft() const;
    void fitColumns();
};

} // namespace tw::gui

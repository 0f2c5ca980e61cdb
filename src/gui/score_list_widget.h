#pragma once
// The score list `lstScore` as a widget.

#include <QListWidget>

namespace tw::gui {

//! A list with extended selection whose items are row texts. The items keep
//! their trailing CR LF (the editor wrote it and may read it back) but it is
//! not drawn. Typed characters do nothing; the arrow keys move the selection;
//! Enter is a click on the caret row.
class ScoreListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ScoreListWidget(QWidget* parent = nullptr);

    //! Typed text and input-method commits would jump to a matching item and
    //! move the selection behind the editor's back.
    void keyboardSearch(const QString&) override {}

    //! Where the drawn row texts' column `column` begins, in the parent's coordinates; a column
    //! is the width of an ASCII character of the list's fixed-pitch font.
    int columnX(int column) const;

signals:
    //! After the list has processed a mouse release of any button but the right one, so its
    //! caret and selection already show the click; or Enter, a click on the caret row that the
    //! keys have selected.
    void clickedRow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tw::gui

#pragma once
// An image control that behaves like the editor's picture buttons.
//
// It is a QAbstractButton, so Qt gives it what a button needs: a place in the Tab order, the
// pressed state, a click on a release over it, and the Button role with a press action for
// screen readers. A toolbar button binds to its command's action, as a tool button does.

#include <QAbstractButton>
#include <QPixmap>
#include <array>

class QAction;

namespace tw::gui {

//! Shows a pixmap, or one of three pictures by its state. The left and the middle mouse
//! button press it; the right one does not. A press stays until its release, wherever the
//! pointer goes meanwhile, and clicks when the release is over the button, edges included.
//! A disabled button receives no mouse events.
//!
//! From the keyboard (Space or Enter while it has the focus, or holdDown and letGo) and from a
//! screen reader's press action it is pressed and released as by the mouse; a press that loses
//! the focus before its release is let go off the button. A mouse click never takes the focus:
//! the score list keeps it.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    //! One picture, whatever the button's state: the entry buttons show the note entry's choice.
    void setPixmap(const QPixmap& pixmap);
    //! The picture shown now.
    QPixmap pixmap() const;

    //! A picture for each state, by the artwork's looks: disabled, normal and pressed.
    using Pictures = std::array<QPixmap, 3>;
    void setPictures(const Pictures& pictures);

    //! The button runs `action` when clicked and takes its enabled state and tooltip.
    void setDefaultAction(QAction* action);
    QAction* defaultAction() const { return action_; }

    //! A press as the keyboard gives it. Nothing while the button is disabled or already held.
    void holdDown();
    //! Where a keyboard press is let go: inside clicks, off the button does not, as with the mouse.
    enum class Where { Inside, Outside };
    //! The release of holdDown; nothing when not held.
    void letGo(Where where = Where::Inside);
    bool heldByKey() const { return heldByKey_; }

    QSize sizeHint() const override { return pixmap().size(); }

signals:
    //! A mouse button pressed and released on the button, any button: the scene's hot spots
    //! answer them all.
    void mousePressed();
    void mouseReleased();
    //! A mouse press and release over the image with any button; a double
    //! click raises it once, before doubleClicked.
    void clickedOver();
    void doubleClicked();

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showAction();

    QPixmap pixmap_;
    Pictures pictures_;
    bool byState_ = false;
    QAction* action_ = nullptr;
    //! The release that ends a double click is not another click.
    bool releaseEndsDoubleClick_ = false;
    //! A press from the keyboard waits for its release.
    bool heldByKey_ = false;
};

} // namespace tw::gui

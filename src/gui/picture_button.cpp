#include "gui/picture_button.h"

#include "gui/art/tool_drawing.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>
#include <utility>

namespace tw::gui {

namespace {

bool pressesButton(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

//! The press or release as Qt's button takes it: the middle button acts as the left one, and
//! the right one is no press of the button.
std::optional<QMouseEvent> asLeftButton(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton && event.button() != Qt::MiddleButton)
        return std::nullopt;
    const Qt::MouseButtons held = event.type() == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    return std::optional<QMouseEvent>(std::in_place, event.type(), event.position(), event.scenePosition(),
                                      event.globalPosition(), Qt::LeftButton, held, event.modifiers(),
                                      event.pointingDevice());
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Reached with Tab and the arrows only; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    byState_ = false;
    update();
}

void PictureButton::setPictures(const Pictures& pictures)
{
    pictures_ = pictures;
    byState_ = true;
    update();
}

QPixmap PictureButton::pixmap() const
{
    if (!byState_)
        return pixmap_;
    const Look look = !isEnabled() ? Look::Disabled : isDown() ? Look::Pressed : Look::Normal;
    return pictures_[std::size_t(look)];
}

void PictureButton::setDefaultAction(QAction* action)
{
    action_ = action;
    connect(this, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    connect(action, &QAction::changed, this, &PictureButton::showAction);
    showAction();
}

void PictureButton::showAction()
{
    setEnabled(action_->isEnabled());
    setToolTip(action_->toolTip());
}

void PictureButton::holdDown()
{
    if (!isEnabled() || heldByKey_)
        return;
    heldByKey_ = true;
    setDown(true);
    emit pressed();
}

void PictureButton::letGo(Where where)
{
    if (!std::exchange(heldByKey_, false))
        return;
    setDown(false);
    emit released();
    if (where == Where::Inside)
        emit clicked(isChecked());
}

bool PictureButton::hitButton(const QPoint& pos) const
{
    // The edges belong to the button.
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), shown);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    releaseEndsDoubleClick_ = false;
    emit mousePressed();
    if (std::optional<QMouseEvent> left = asLeftButton(*event))
        QAbstractButton::mousePressEvent(&*left);
}

// The pressed picture stays until the release, wherever the pointer goes.
void PictureButton::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased();
    const bool inside = hitButton(event->position().toPoint());
    if (std::optional<QMouseEvent> left = asLeftButton(*event)) {
        const bool wasDown = isDown();
        QAbstractButton::mouseReleaseEvent(&*left);
        // Qt lets go of a button released off it without a word; what its press began ends
        // there all the same (a key held down sounds until then).
        if (wasDown && !inside)
            emit released();
    }
    if (!std::exchange(releaseEndsDoubleClick_, false) && inside)
        emit clickedOver();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other (a key
    // double-clicked sounds twice). A double click raises the click first, then
    // the double click: the first click's effect may have ended by now (the
    // fallen picture's timer stops at its first tick), and a double click must
    // start it again. Its release raises no further click.
    mousePressEvent(event);
    releaseEndsDoubleClick_ = true;
    emit clickedOver();
    emit doubleClicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressesButton(*event)) {
        // The arrows belong to the button's group, the rest to the window.
        event->ignore();
        return;
    }
    // A held key repeats; the button is pressed once, as by a held mouse button.
    if (!event->isAutoRepeat())
        holdDown();
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!pressesButton(*event)) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat())
        letGo();
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    // The key's release will go to another control: let go now, off the button.
    letGo(Where::Outside);
    QAbstractButton::focusOutEvent(event);
}

} // namespace tw::gui

#include "gui/midi_keys.h"

#include "gui/art/layout.h"
#include "gui/picture_button.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

namespace tw::gui {

MidiKeyButtons::MidiKeyButtons(const WindowWidgets& widgets)
    : widgets_(widgets),
      hint_(new QLabel(widgets.client))
{
    hint_->setObjectName(QStringLiteral("midiHint"));
    hint_->setFocusPolicy(Qt::NoFocus);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The desktop's own tooltip colours: the hint is read as one.
    hint_->setForegroundRole(QPalette::ToolTipText);
    hint_->setBackgroundRole(QPalette::ToolTipBase);
    hint_->setAutoFillBackground(true);
    hint_->setFrameShape(QFrame::Box);
    hint_->setMargin(4);
    hint_->hide();
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(kHintMs);
    QObject::connect(&hintTimer_, &QTimer::timeout, hint_, &QWidget::hide);
}

bool MidiKeyButtons::press(int key)
{
    // A dialog waiting for an answer keeps the mouse off the keys; the MIDI keyboard too.
    if (QApplication::activeModalWidget())
        return false;
    PictureButton* button = widgets_.key(key);
    // Held by a computer key already: that key lets it go.
    if (button->heldByKey())
        return false;
    button->holdDown();
    return button->heldByKey();
}

void MidiKeyButtons::release(int key) { widgets_.key(key)->letGo(); }

void MidiKeyButtons::showHint(const QString& text)
{
    // No wider than the keyboard, which the title box and the buttons flank: a longer line
    // (the sound server's notes) wraps, and the note grows down over the keys instead.
    const QRect keyboard = layout::kKeyboard;
    hint_->setText(text);
    hint_->setWordWrap(false);
    const int width = std::min(hint_->sizeHint().width(), keyboard.width());
    hint_->setWordWrap(width < hint_->sizeHint().width());
    hint_->resize(width, hint_->wordWrap() ? hint_->heightForWidth(width) : hint_->sizeHint().height());
    hint_->move(keyboard.center().x() - width / 2, keyboard.top());
    hint_->show();
    hint_->raise();
    hintTimer_.start();
}

} // namespace tw::gui

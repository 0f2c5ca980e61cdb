#include "gui/controls_adapter.h"

#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/computer_keys.h"
#include "gui/picture_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace tw::gui {
namespace {

//! Long enough to read the note's one line; short enough to be gone before the next edit.
constexpr int kTitleNoteMs = 4000;

} // namespace

ControlsAdapter::ControlsAdapter(const WindowWidgets& widgets, std::function<void()> endApplication)
    : w_(widgets),
      endApplication_(std::move(endApplication))
{
}

void ControlsAdapter::showKeyPicture(int key, bool pressed)
{
    w_.key(key)->setPixmap(art::keyPicture(key, pressed));
}

void ControlsAdapter::showLengthPicture(int index, bool pressed)
{
    w_.lengths.at(std::size_t(index))->setPixmap(art::lengthPicture(index, pressed));
}

void ControlsAdapter::showRestPicture(int index, bool pressed)
{
    w_.rests.at(std::size_t(index))->setPixmap(art::restPicture(index, pressed));
}

void ControlsAdapter::setKeyEnabled(int key, bool enabled) { w_.key(key)->setEnabled(enabled); }

void ControlsAdapter::setLengthEnabled(int index, bool enabled)
{
    w_.lengths.at(std::size_t(index))->setEnabled(enabled);
}

void ControlsAdapter::setRestEnabled(int index, bool enabled)
{
    w_.rests.at(std::size_t(index))->setEnabled(enabled);
}

// setText raises no textEdited, so the editor's title handler is not run behind its back.
// The editor changes the text while the user types (a "?" for a character a melody file
// cannot hold, the last character of a title too wide): the caret stays where the typing
// was, moved back by what the text lost, rather than jumping to the end.
void ControlsAdapter::setTitleText(const QString& text)
{
    QLineEdit& box = *w_.txtTitle;
    const qsizetype lost = box.text().size() - text.size();
    const qsizetype caret = std::clamp<qsizetype>(box.cursorPosition() - std::max<qsizetype>(lost, 0), 0,
                                                  text.size());
    box.setText(text);
    box.setCursorPosition(int(caret));
}

// A tooltip is the desktop's note that never takes the focus or a key and goes by itself.
void ControlsAdapter::noteAtTitle(const QString& text)
{
    QLineEdit& box = *w_.txtTitle;
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), text, &box, {}, kTitleNoteMs);
}

void ControlsAdapter::setTitleEnabled(bool enabled) { w_.txtTitle->setEnabled(enabled); }

// setCurrentIndex raises no activated, so the editor's tempo handler is not run either.
void ControlsAdapter::setTempoIndex(int index) { w_.cmbTempo->setCurrentIndex(index); }

void ControlsAdapter::setTempoEnabled(bool enabled) { w_.cmbTempo->setEnabled(enabled); }

// setChecked raises no clicked, so the start option's handler is not run either.
void ControlsAdapter::setPlayStart(PlayStart start)
{
    w_.optPlayStart.at(std::size_t(start))->setChecked(true);
}

void ControlsAdapter::repaint() { w_.client->window()->repaint(); }

void ControlsAdapter::endApplication() { endApplication_(); }

} // namespace tw::gui

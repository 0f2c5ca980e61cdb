#pragma once
// The on-screen keys as a MIDI keyboard reaches them: through each key
// button's own press and release (PictureButton::holdDown and letGo), as the
// computer keys do, so a disabled key refuses the MIDI key as it refuses the
// mouse. Like the mouse, the MIDI keyboard presses nothing while a dialog
// waits for an answer.
//
// The hint of a note the keyboard lacks appears over the keyboard for a
// moment, as a tooltip does, and never takes the focus.

#include "core/midi_input.h"
#include "gui/window_widgets.h"

#include <QTimer>

class QLabel;

namespace tw::gui {

class MidiKeyButtons final : public KeyboardPort {
public:
    //! The hint lives as a child of `widgets.client`.
    explicit MidiKeyButtons(const WindowWidgets& widgets);

    bool press(int key) override;
    void release(int key) override;
    void showHint(const QString& text) override;

    //! How long a hint stays.
    static constexpr int kHintMs = 2500;

private:
    const WindowWidgets& widgets_;
    QLabel* hint_;
    QTimer hintTimer_;
};

} // namespace tw::gui

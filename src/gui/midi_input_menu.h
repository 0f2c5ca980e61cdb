#pragma once
// The MIDI input's entry at the end of the tone menu: `texts::kMidiInputMenu` opens a
// list of `texts::kMidiInputNone` and every input present at that moment, the one
// listened to ticked.
// The list is made afresh each time it opens, so a keyboard plugged in while
// the editor runs is there the next time.

class QMenu;

namespace tw {
class MidiKeyboard;
}

namespace tw::gui {

//! Adds the entry (`mnuMidiIn`) to `toneMenu`; choosing in it tells `keyboard`.
void addMidiInputMenu(QMenu& toneMenu, MidiKeyboard& keyboard);

} // namespace tw::gui

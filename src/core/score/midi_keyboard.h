#pragma once
// A MIDI keyboard at the on-screen keyboard: each key played presses the key
// button of its pitch and lets it go again, so note entry, its sound and its
// refusals are those of the mouse. Like the one mouse pointer it holds one key
// at a time.
//
// The input to listen to is chosen for the run: at start the first device
// found, if any; afterwards whatever the user picks, or none.

#include "core/midi_input.h"
#include "core/ports.h"

#include <optional>

namespace tw {

class MidiKeyboard final : public MidiInListener {
public:
    struct Ports {
        MidiInPort& input;
        KeyboardPort& keys;
        MessageBoxPort& messages;
    };
    explicit MidiKeyboard(const Ports& ports);
    ~MidiKeyboard() override;
    MidiKeyboard(const MidiKeyboard&) = delete;
    MidiKeyboard& operator=(const MidiKeyboard&) = delete;

    //! Start-up: listens to the first device among the inputs, or to none. A device that
    //! cannot be opened is reported, and the editor goes on without it.
    void start();
    //! The inputs present now, for the user to choose from.
    std::vector<MidiInput> inputs() { return ports_.input.inputs(); }
    //! The input listened to, or none.
    const std::optional<MidiInput>& chosen() const { return chosen_; }
    //! Listens to this input instead, or to none. One that cannot be opened is reported,
    //! and none is listened to.
    void choose(const std::optional<MidiInput>& input);
    //! The key held down by the MIDI keyboard.
    std::optional<int> heldKey() const { return held_; }

    void received(const KeyMessage& message) override;
    void messagesLost() override;
    void inputGone() override;

private:
    void letGo();

    Ports ports_;
    std::optional<MidiInput> chosen_;
    std::optional<int> held_;
};

} // namespace tw

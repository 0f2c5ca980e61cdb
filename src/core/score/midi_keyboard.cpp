#include "core/score/midi_keyboard.h"

#include "core/message_catalogue.h"

#include <algorithm>

namespace tw {

MidiKeyboard::MidiKeyboard(const Ports& ports) : ports_(ports) { ports_.input.setListener(this); }

MidiKeyboard::~MidiKeyboard()
{
    ports_.input.setListener(nullptr);
    ports_.input.close();
}

void MidiKeyboard::start()
{
    const std::vector<MidiInput> inputs = ports_.input.inputs();
    const auto device = std::ranges::find(inputs, true, &MidiInput::hardware);
    if (device != inputs.end())
        choose(*device);
}

void MidiKeyboard::choose(const std::optional<MidiInput>& input)
{
    letGo();
    chosen_.reset();
    if (!input) {
        ports_.input.close();
        return;
    }
    if (const auto opened = ports_.input.open(*input); !opened) {
        ports_.input.close();
        ports_.messages.show(msg::midiInputFailure(msg::midiInputName(*input), opened.error()));
        return;
    }
    chosen_ = input;
}

void MidiKeyboard::received(const KeyMessage& message)
{
    using enum KeyMessage::Kind;
    switch (message.kind) {
    case Press:
        // A second key while one is held does nothing until the first is let go.
        if (!held_ && ports_.keys.press(message.value))
            held_ = message.value;
        return;
    case Release:
        if (held_ == message.value)
            letGo();
        return;
    case OutOfRange:
        ports_.keys.showHint(msg::outOfKeyboard(message.value));
        return;
    case Ignore:
        return;
    }
}

// A dropped message may have been the held key's release: let it go rather than leave
// it sounding with nothing left to end it.
void MidiKeyboard::messagesLost() { letGo(); }

void MidiKeyboard::inputGone()
{
    letGo();
    chosen_.reset();
}

void MidiKeyboard::letGo()
{
    if (const std::optional<int> key = std::exchange(held_, std::nullopt))
        ports_.keys.release(*key);
}

} // namespace tw

/*
 * Sends the test's MIDI bytes out through an RtMidi JACK virtual port named "keys". If opening
 * fails, or after unplug, out_ is empty, so isOpen is false and play sends nothing.
 */
#include "support/virtual_keyboard.h"

#include <RtMidi.h>

#include <vector>

namespace tw::test {

VirtualKeyboard::VirtualKeyboard(const QString& client) : portName_(client + QStringLiteral(":keys"))
{
    try {
        out_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, client.toStdString());
        out_->openVirtualPort("keys");
    } catch (const RtMidiError&) {
        out_.reset();
    }
}

VirtualKeyboard::~VirtualKeyboard() = default;

bool VirtualKeyboard::isOpen() const { return out_ != nullptr; }

void VirtualKeyboard::play(std::initializer_list<std::uint8_t> bytes)
{
    if (out_)
        out_->sendMessage(std::vector<unsigned char>(bytes).data(), bytes.size());
}

void VirtualKeyboard::unplug() { out_.reset(); }

} // namespace tw::test

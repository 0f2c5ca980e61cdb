#pragma once
// A MIDI input the test plays on: it lists the inputs the test sets, records
// what is opened and closed, and hands the listener the bytes the test plays,
// decoded as a real input decodes them.

#include "core/midi_input.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tw::test {

class FakeMidiIn final : public MidiInPort {
public:
    std::vector<MidiInput> inputs() override { return present; }
    std::expected<void, QString> open(const MidiInput& input) override
    {
        if (refusal)
            return std::unexpected(*refusal);
        opened.push_back(input);
        isOpen = true;
        return {};
    }
    void close() override { isOpen = false; }
    void setListener(MidiInListener* l) override { listener = l; }

    //! One message as the keyboard sends it, status byte first.
    void play(std::initializer_list<std::uint8_t> bytes) const
    {
        listener->received(decodeKeyMessage(std::vector<std::uint8_t>(bytes)));
    }
    void noteOn(int note, int velocity = 100) const
    {
        play({0x90, std::uint8_t(note), std::uint8_t(velocity)});
    }
    void noteOff(int note) const { play({0x80, std::uint8_t(note), 64}); }

    std::vector<MidiInput> present;
    //! Open fails with this reason.
    std::optional<QString> refusal;
    std::vector<MidiInput> opened;
    bool isOpen = false;
    MidiInListener* listener = nullptr;
};

} // namespace tw::test

#pragma once
// A MIDI keyboard of the test's own: a virtual JACK output that the editor
// lists among its inputs, played by the test.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>

class RtMidiOut;

namespace tw::test {

class VirtualKeyboard {
public:
    //! A JACK client of this name with one output port "keys"; nothing when JACK refuses.
    explicit VirtualKeyboard(const QString& client);
    ~VirtualKeyboard();

    bool isOpen() const;
    //! The port as JACK lists it: "client:keys".
    QString portName() const { return portName_; }

    void play(std::initializer_list<std::uint8_t> bytes);
    void noteOn(int note, int velocity = 100) { play({0x90, std::uint8_t(note), std::uint8_t(velocity)}); }
    void noteOff(int note) { play({0x80, std::uint8_t(note), 64}); }
    //! The port goes away, as a keyboard unplugged.
    void unplug();

private:
    std::unique_ptr<RtMidiOut> out_;
    QString portName_;
};

} // namespace tw::test

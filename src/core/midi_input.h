#pragma once
// A MIDI keyboard plays the on-screen keyboard. Two small interfaces meet here:
// the MIDI input, which lists the inputs, opens one and hands on what is played
// on it, and the on-screen keys as a player's hand reaches them.

#include "codecs/midi/key_message.h"

#include <QString>
#include <expected>
#include <vector>

namespace tw {

//! One input the user can choose.
struct MidiInput {
    enum class Kind {
        Port,    //!< a device's or another program's output
        Virtual, //!< a port of our own that other programs connect to
    };
    QString api;  //!< the MIDI system it belongs to, "ALSA" or "JACK"
    QString name; //!< as the system names the port; a virtual port's own name
    Kind kind = Kind::Port;
    bool hardware = false; //!< a device rather than a program
    friend bool operator==(const MidiInput&, const MidiInput&) = default;
};

//! What an open input hands on, always on the user-interface thread.
class MidiInListener {
public:
    virtual ~MidiInListener() = default;
    virtual void received(const KeyMessage& message) = 0;
    //! Messages came faster than they were taken, and some of them were dropped.
    virtual void messagesLost() = 0;
    //! The open input went away (unplugged, or its program ended); it is closed now.
    virtual void inputGone() = 0;
};

class MidiInPort {
public:
    virtual ~MidiInPort() = default;
    //! The inputs of every MIDI system present now, our virtual port among them.
    virtual std::vector<MidiInput> inputs() = 0;
    //! Closes the input open so far and opens this one; why, when it cannot.
    virtual std::expected<void, QString> open(const MidiInput& input) = 0;
    virtual void close() = 0;
    //! Who gets the messages; nullptr for nobody.
    virtual void setListener(MidiInListener* listener) = 0;
};

//! The on-screen keys as a hand reaches them: through each key button's own press and
//! release, so the button decides as it does for the mouse.
class KeyboardPort {
public:
    virtual ~KeyboardPort() = default;
    //! Presses key 5 to 29; false when its button takes no press now (disabled while
    //! playing, or a dialog waits for an answer).
    virtual bool press(int key) = 0;
    virtual void release(int key) = 0;
    //! A short hint beside the keyboard that leaves the focus where it is.
    virtual void showHint(const QString& text) = 0;
};

//! An input list with nothing in it: the editor without MIDI input.
class NoMidiInput final : public MidiInPort {
public:
    std::vector<MidiInput> inputs() override { return {}; }
    std::expected<void, QString> open(const MidiInput&) override { return std::unexpected(QString()); }
    void close() override {}
    void setListener(MidiInListener*) override {}
};

} // namespace tw

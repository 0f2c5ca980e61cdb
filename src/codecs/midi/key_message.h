#pragma once
// A message from a MIDI keyboard as the on-screen keyboard takes it: a key
// pressed or released, a note the keyboard does not have, or nothing to do.
// Note n is key n - 60, as the editor's own notes are sent.

#include <cstdint>
#include <span>

namespace tw {

struct KeyMessage {
    enum class Kind {
        Ignore,     //!< controllers, programs, clock, system exclusive, malformed bytes
        Press,      //!< `value` is the key, 5 to 29
        Release,    //!< `value` is the key, 5 to 29
        OutOfRange, //!< a note-on with no key; `value` is the MIDI note
    };
    Kind kind = Kind::Ignore;
    int value = 0;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

//! One whole message as a MIDI input delivers it, status byte first, any
//! channel. A note-on with velocity 0 is a release, as MIDI has it. The
//! release of a note without a key is ignored: its press did nothing.
KeyMessage decodeKeyMessage(std::span<const std::uint8_t> bytes);

} // namespace tw

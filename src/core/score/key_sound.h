#pragma once
// Where the keys of note entry sound while they are held: the chip's voice, which the player
// sounds on too.

namespace tw {

class KeySound {
public:
    virtual ~KeySound() = default;
    //! Sounds a key of the keyboard (5 to 29).
    virtual void noteOn(int key) = 0;
    //! Ends a key's sound; nothing for the rest key 99 or no key.
    virtual void noteOff(int key) = 0;
};

} // namespace tw

#pragma once
// The handover of key messages from the MIDI input's own thread to the
// user-interface thread. It holds a fixed number of messages, so a flood of
// notes costs no memory: what the entry has not taken when the queue is full
// is dropped, and the taker learns that some were.

#include "codecs/midi/key_message.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>

namespace tw {

class KeyMessageQueue {
public:
    //! Far more than a player's hands give between two turns of the event loop.
    static constexpr std::size_t kCapacity = 64;

    //! From the input's thread. True when the taker has to be woken: it is not
    //! already due to take the messages queued before.
    bool push(const KeyMessage& message);
    //! The oldest message; nothing when the queue is empty, and then the next push
    //! wakes the taker again.
    std::optional<KeyMessage> pop();
    //! Whether messages were dropped since the last call.
    bool takeLost();

private:
    std::mutex mutex_;
    std::array<KeyMessage, kCapacity> ring_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    bool lost_ = false;
    bool wakePending_ = false;
};

} // namespace tw

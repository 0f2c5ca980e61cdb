/*
 * A fixed ring under one mutex: push writes at first_ plus count_, wrapped by the capacity; pop
 * reads at first_; a full queue drops the message and sets lost_.
 */
#include "sound/key_message_queue.h"

#include <utility>

namespace tw {

bool KeyMessageQueue::push(const KeyMessage& message)
{
    std::lock_guard lock(mutex_);
    if (count_ == kCapacity) {
        lost_ = true;
        return false;
    }
    ring_[(first_ + count_) % kCapacity] = message;
    ++count_;
    // True only for the first push after an empty pop: three pushes in a row return true, false,
    // false.
    return !std::exchange(wakePending_, true);
}

std::optional<KeyMessage> KeyMessageQueue::pop()
{
    std::lock_guard lock(mutex_);
    if (count_ == 0) {
        wakePending_ = false;
        return std::nullopt;
    }
    const KeyMessage message = ring_[first_];
    first_ = (first_ + 1) % kCapacity;
    --count_;
    return message;
}

bool KeyMessageQueue::takeLost()
{
    std::lock_guard lock(mutex_);
    return std::exchange(lost_, false);
}

} // namespace tw

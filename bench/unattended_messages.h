#pragma once
// The window's messages answered, not shown: nobody is there to read a box while a benchmark runs.

#include "core/ports.h"

namespace tw::bench {

class UnattendedMessages final : public MessageBoxPort {
public:
    MessageAnswer show(const Message&) override { return MessageAnswer::Ok; }
};

} // namespace tw::bench

/*
 * Runs the before-wait hook, if one is set, then waits in the event loop.
 */
#include "cli/console_clock.h"

namespace tw::cli {

void ConsoleClock::processEventsUntil(std::int64_t deadlineMs)
{
    if (beforeWait_)
        beforeWait_();
    clock_.processEventsUntil(deadlineMs);
}

} // namespace tw::cli

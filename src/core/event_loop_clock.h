#pragma once
// The clock port of the window and the command line: a monotonic clock, and
// waiting in the Qt event loop, so that clicks, timers and Ctrl+C are handled
// while a melody plays.

#include "core/ports.h"

#include <QElapsedTimer>

namespace tw {

class EventLoopClock final : public ClockPort {
public:
    EventLoopClock();

    Time now() const override;
    //! Sleeps in the event loop until an event arrives or the deadline passes;
    //! a precise timer wakes it at the deadline, so nothing spins.
    void processEventsUntil(Time deadline) override;

private:
    QElapsedTimer clock_;
};

} // namespace tw

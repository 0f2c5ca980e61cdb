#include "core/event_loop_clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace tw {
namespace {

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace

EventLoopClock::EventLoopClock() { clock_.start(); }

ClockPort::Time EventLoopClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::nanoseconds(clock_.nsecsElapsed()));
}

void EventLoopClock::processEventsUntil(Time deadline)
{
    // The event loop's timers count whole milliseconds: the whole ones are waited for in
    // the event loop, what is left of the last one is slept through.
    const std::chrono::nanoseconds remaining = deadline - std::chrono::nanoseconds(clock_.nsecsElapsed());
    if (remaining <= std::chrono::nanoseconds::zero()) {
        processPendingEvents();
        return;
    }
    const auto wholeMs = std::chrono::floor<std::chrono::milliseconds>(remaining);
    if (wholeMs.count() == 0) {
        // Less than a millisecond to go: too short for the event loop's timers,
        // which count whole milliseconds, so it is slept through and the events
        // that came meanwhile are handled after it.
        std::this_thread::sleep_for(remaining);
        processPendingEvents();
        return;
    }
    // The timer's own event is what ends the wait when nothing else comes.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(wholeMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace tw

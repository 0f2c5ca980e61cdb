/*
 * Checks EventLoopClock::processEventsUntil from both sides. A zero-delay timer queued before the
 * wait must run well before a sixty-second deadline. With nothing queued, waiting out fifty
 * milliseconds must block rather than return at once, so the caller's loop comes round only a few
 * times.
 */
#include "core/event_loop_clock.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

TEST(EventLoopClock, WaitingDispatchesAnEventThatArrivesBeforeTheDeadline)
{
    EventLoopClock clock;
    bool dispatched = false;
    QTimer::singleShot(0, [&] { dispatched = true; });
    const auto deadline = clock.now() + std::chrono::seconds(60);
    // The call is looped because the test does not assume that one call returns only after the
    // timer's event.
    while (!dispatched && clock.now() < deadline)
        clock.processEventsUntil(deadline);
    EXPECT_TRUE(dispatched);
    EXPECT_LT(clock.now(), deadline);
}

TEST(EventLoopClock, WaitingSleepsUntilTheDeadlineInsteadOfSpinning)
{
    EventLoopClock clock;
    const auto deadline = clock.now() + std::chrono::milliseconds(50);
    int waits = 0;
    while (clock.now() < deadline) {
        clock.processEventsUntil(deadline);
        ++waits;
    }
    // A loop that polled without sleeping would come round thousands of times.
    EXPECT_LT(waits, 20);
}

} // namespace
} // namespace tw::gui

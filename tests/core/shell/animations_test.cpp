/*
 * Drives the picture animations through their fake: each test calls the session's press, release
 * and click handlers and moves time with AnimationTimers. It then checks the frames shown, the
 * fall position and the timer intervals that the fake recorded. Frames pile up in the fake until
 * takeFrames hands them over and empties the list.
 */
#include "animation_timers.h"

#include "support/editor_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::test {
namespace {

class AnimationTest : public EditorFixture {
protected:
    // Press, hold for ms, then release. The release itself adds the rest frame 0, as the
    // short-press test shows.
    void holdCheese(int ms)
    {
        session.animations.cheesePressed();
        timers.advance(ms);
        session.animations.cheeseReleased();
    }
    //! A single click, or the click and double click a double click raises.
    void clickApple() { session.animations.appleClicked(); }
    void doubleClickApple()
    {
        session.animations.appleClicked();
        session.animations.appleDoubleClicked();
    }
    // std::exchange returns the frames gathered so far and leaves an empty list, so each check
    // sees only the frames since the last take.
    std::vector<int> takeFrames() { return std::exchange(animation.framesShown, {}); }

    // Members are initialised after the base, so session.animations and animation already exist
    // when the timers bind to them.
    AnimationTimers timers{session.animations, animation};
};

TEST_F(AnimationTest, HoldingTheHotSpotSwingsThePictureAndReleaseRestsIt)
{
    session.animations.cheesePressed();
    // The frames show a 200 ms interval: five ticks in 1000 ms, cycling 1, 2, 1, 0, 1.
    timers.advance(1000);
    EXPECT_EQ(takeFrames(), (std::vector<int>{1, 2, 1, 0, 1}));

    session.animations.cheeseReleased();
    EXPECT_EQ(takeFrames(), std::vector<int>{0});
    EXPECT_EQ(animation.interval(AnimationTimer::Anime), 0);

    timers.advance(1000);
    EXPECT_EQ(takeFrames(), std::vector<int>{}) << "the stopped timer shows nothing";
}

TEST_F(AnimationTest, TheNextHoldCarriesOnWhereTheLastStopped)
{
    holdCheese(1000);
    takeFrames();
    holdCheese(600);
    // The last hold ended on 1, so this one goes on with 2, 1, 0 at 200, 400 and 600 ms, and the
    // release adds 0.
    EXPECT_EQ(takeFrames(), (std::vector<int>{2, 1, 0, 0}));
}

TEST_F(AnimationTest, AShortPressShowsOnlyTheRestFrame)
{
    // 199 ms is one short of the first tick at 200.
    holdCheese(199);
    EXPECT_EQ(takeFrames(), std::vector<int>{0});
    holdCheese(200);
    EXPECT_EQ(takeFrames(), (std::vector<int>{1, 0})) << "the next hold begins where this one did";
}

TEST_F(AnimationTest, TheClickedPictureFallsOutOfSightInTenTicksAndTheEleventhStopsIt)
{
    clickApple();
    timers.advance(50);
    // Each 50 ms tick moves the top down by 100, from 7020 at the click, so one tick gives 7120.
    EXPECT_EQ(animation.fallTop(), 7120);
    timers.advance(400);
    EXPECT_EQ(animation.fallTop(), 7920) << "nine steps: the top edge of the picture at the window's bottom";
    timers.advance(50);
    EXPECT_EQ(animation.fallTop(), 8020);
    EXPECT_EQ(animation.interval(AnimationTimer::Fall), 50) << "still running after ten ticks";
    timers.advance(50);
    EXPECT_EQ(animation.fallTop(), 8020);
    EXPECT_EQ(animation.interval(AnimationTimer::Fall), 0) << "the eleventh tick stops the timer";
}

TEST_F(AnimationTest, AClickAfterTheFallMovesNothing)
{
    clickApple();
    timers.advance(1000);
    clickApple();
    timers.advance(1000);
    EXPECT_EQ(animation.fallTop(), 8020);
    EXPECT_EQ(animation.interval(AnimationTimer::Fall), 0);
}

TEST_F(AnimationTest, ADoubleClickLetsThePictureFallAgainFromTheStart)
{
    clickApple();
    timers.advance(1000);
    doubleClickApple();
    EXPECT_EQ(animation.fallTop(), 7020);
    timers.advance(500);
    EXPECT_EQ(animation.fallTop(), 8020);
    timers.advance(50);
    EXPECT_EQ(animation.interval(AnimationTimer::Fall), 0);
}

TEST_F(AnimationTest, ADoubleClickDuringTheFallStartsItOverFromTheTop)
{
    clickApple();
    timers.advance(250);
    // Five ticks: 7020 + 5 × 100.
    EXPECT_EQ(animation.fallTop(), 7520);
    doubleClickApple();
    timers.advance(250);
    // The double click put the top back at 7020, so 250 ms later it is at 7520 again.
    EXPECT_EQ(animation.fallTop(), 7520);
    timers.advance(250);
    EXPECT_EQ(animation.fallTop(), 8020);
}

} // namespace
} // namespace tw::test

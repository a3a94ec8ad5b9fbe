/*
 * Checks when timers fire, counted in frames of 1/60 second, and what pausing, cancelling,
 * throwing and a restart do to them. A timer lives as long as its Subscription unless that is
 * detached, so the tests keep them in locals.
 */
#include "kits/reactive/Timers.h"

#include "support/ApplicationTest.h"

namespace zephyrant {

using TimersTest = ApplicationTest;
using testing::ElementsAre;

TEST_F(TimersTest, OnlyRealTimeAndFramesGoOnDuringAPause) {
    int scaled = 0, real = 0, frames = 0;
    Subscriptions timers;
    timers += Timers::After(0.5, [&] { ++scaled; });
    timers += Timers::After(
        0.5, [&] { ++real; }, TimerClock::Real);
    timers += Timers::EveryFrame().Subscribe([&] { ++frames; });

    GameClock().SetTimeScale(0);
    RunSeconds(1);
    EXPECT_THAT((std::array{scaled, real, frames}), ElementsAre(0, 1, 60));

    GameClock().SetTimeScale(1);
    // Half a second is 30 frames; firing any earlier would mean that the pause had counted.
    RunFrames(29);
    EXPECT_EQ(scaled, 0);
    RunFrames();
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimersTest, RepeatingTimerDoesNotDrift) {
    int ticks = 0;
    const Subscription timer = Timers::Every(0.11, 0, [&] { ++ticks; });
    // Even without a first delay, the handler is not called from within Every().
    EXPECT_EQ(ticks, 0);
    RunSeconds(11);
    // One tick at the start and 11 / 0.11 = 100 more. Rounding every interval up to 7 whole frames
    // would give only 95.
    EXPECT_EQ(ticks, 101);
}

TEST_F(TimersTest, HandlersMayCancelStartAndThrow) {
    std::vector<std::string> calls;
    Subscription first, second, chained;
    Timers::After(0.05, [] { throw std::runtime_error("broken"); }).Detach();
    first = Timers::Every(0.05, 0.05, [&] {
        // Disposes of the running timer itself and of another that is due in the same frame, which
        // must then stay silent.
        first.Dispose();
        second.Dispose();
        chained = Timers::After(0, [&] { calls.push_back("chained"); });
        calls.push_back("first");
    });
    second = Timers::After(0.05, [&] { calls.push_back("second"); });

    RunFrames(3);
    // The chained timer has no delay, yet waits for a later frame.
    EXPECT_THAT(calls, ElementsAre("first"));
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("first", "chained"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TimersTest, TimersDieWithTheirApplication) {
    int ticks = 0;
    // The subscription outlives the application that its timer belonged to.
    const Subscription outliving = Timers::Every(0.1, 0, [&] { ++ticks; });
    Restart();
    RunSeconds(1);
    EXPECT_EQ(ticks, 0);
}

} // namespace zephyrant

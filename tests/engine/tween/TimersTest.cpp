/*
 * Checks one-shot, repeating and per-frame timers by stepping the world and counting how often
 * each callback ran. The handle returned when a timer is made is the way to stop it and to ask
 * whether it is still active. Step lengths are chosen so that the expected moment falls clearly
 * inside or outside the time played.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timers.h"
#include "support/WorldFixture.h"

namespace {

using engine::TimerHandle;
using engine::TweenTime;

class TimersTest : public testing_support::WorldFixture {
protected:
    engine::Timers& timers = world.Get<engine::Timers>();
};

TEST_F(TimersTest, AOneShotFiresOnceAfterItsTime) {
    int fired = 0;
    TimerHandle handle = timers.After(0.5, [&] { ++fired; });
    StepSeconds(0.45);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(handle.IsActive());
    StepSeconds(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.IsActive());
    StepSeconds(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, DisposedTimersNeverFire) {
    int fired = 0;
    TimerHandle once = timers.After(0.2, [&] { ++fired; });
    TimerHandle repeat = timers.Every(0.1, [&] { ++fired; });
    TimerHandle frames = timers.EveryFrame([&] { ++fired; });
    StepSeconds(0.05);
    // After 0.05 seconds neither the 0.1 nor the 0.2 timer is due, so this is the number of frames
    // so far. It is taken from the run so that the test does not depend on the step length.
    const int perFrameSoFar = fired;
    once.Dispose();
    repeat.Dispose();
    frames.Dispose();
    StepSeconds(1.0);
    EXPECT_EQ(fired, perFrameSoFar);
    EXPECT_EQ(timers.ActiveCount(), 0u);
    // Disposing twice, or a handle whose slot was reused, does nothing.
    once.Dispose();
    TimerHandle reused = timers.After(0.1, [&] { ++fired; });
    // The new timer may sit in the slot that once used to have. This stale handle must not stop
    // it, which the single extra call below confirms.
    once.Dispose();
    StepSeconds(0.2);
    EXPECT_EQ(fired, perFrameSoFar + 1);
    EXPECT_FALSE(reused.IsActive());
}

TEST_F(TimersTest, AnIntervalFiresOncePerPeriodEvenOverLongFrames) {
    int fired = 0;
    timers.Every(0.1, [&] { ++fired; });
    StepSeconds(1.0, 1.0f / 64.0f);
    EXPECT_EQ(fired, 10);
    // Each frame spans two and a half periods, so one frame must be able to fire the timer more
    // than once.
    StepSeconds(1.0, 0.25f);  // 2.0 s: long frames catch up
    EXPECT_EQ(fired, 20);
}

TEST_F(TimersTest, RealTimeTimersRunWhileTheGameIsFrozen) {
    world.GetTime().SetTimeScale(0.0f);
    int game = 0;
    int real = 0;
    timers.After(0.3, [&] { ++game; });
    timers.Every(
        0.25, [&] { ++real; }, TweenTime::Real);
    StepSeconds(1.05);
    // Due at 0.25, 0.5, 0.75 and 1.0; the next would be at 1.25.
    EXPECT_EQ(real, 4);
    EXPECT_EQ(game, 0);
}

TEST_F(TimersTest, DisposingInsideItsOwnCallbackStopsIt) {
    int fired = 0;
    // Declared before the timer is made, because the callback captures the variable by reference
    // and needs the assigned handle when it fires.
    TimerHandle handle;
    handle = timers.Every(0.1, [&] {
        ++fired;
        handle.Dispose();
    });
    StepSeconds(1.0, 0.5f);  // one long frame would otherwise fire it five times
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TimersTest, PerFrameStreamsStartTheNextFrame) {
    int fired = 0;
    timers.EveryFrame([&] { ++fired; });
    // Registering must not call the callback at once; the first call belongs to the next step.
    EXPECT_EQ(fired, 0);
    Step(5);
    EXPECT_EQ(fired, 5);
}

class Owner : public engine::Component {};

TEST_F(TimersTest, ABoundTimerDiesWithItsComponent) {
    auto* owner = scene().CreateObject("Owner").AddComponent<Owner>();
    int fired = 0;
    TimerHandle handle = timers.After(0.5, [&] { ++fired; }).BindTo(*owner);
    StepSeconds(0.2);
    // Destroyed at 0.2, before the timer is due at 0.5, so a timer that was not bound would still
    // fire in the second that follows.
    owner->Destroy();
    StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace

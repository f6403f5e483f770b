/*
 * Checks a component that runs delayed callbacks as routines: when they fire, how they are
 * stopped, and which runner the world hands out as its instance. Each test starts a wait whose
 * callback raises a counter, steps game time to either side of the deadline, and reads the counter
 * and the handle.
 */
#include <functional>

#include "engine/core/World.h"
#include "game/flow/RoutineRunner.h"
#include "support/WorldFixture.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using game::RoutineRunner;

class RoutineRunnerTest : public testing_support::WorldFixture {
protected:
    RoutineRunner& runner = *scene().CreateObject("Runner").AddComponent<RoutineRunner>();
    int calls = 0;
    // The returned callback captures the fixture, so it must not run after the test has ended.
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

TEST_F(RoutineRunnerTest, InstanceIsTheRunnerCreatedLastWhileItExists) {
    EXPECT_EQ(RoutineRunner::Instance(world), &runner);
    auto* next = scene().CreateObject("Next").AddComponent<RoutineRunner>();
    EXPECT_EQ(RoutineRunner::Instance(world), next);
    runner.Object().Destroy();  // an older one going does not clear the newer
    Step();
    EXPECT_EQ(RoutineRunner::Instance(world), next);
    // Replacing the scene takes the newer runner with it, and no older one is left to fall back
    // on.
    world.ReplaceActiveScene("Other");
    EXPECT_EQ(RoutineRunner::Instance(world), nullptr);
}

TEST_F(RoutineRunnerTest, WaitFollowsGameTime) {
    // At half speed a 0.5 second wait needs 1.0 second of stepping: 0.9 gives 0.45 of game time,
    // and 1.05 gives 0.525.
    world.GetTime().SetTimeScale(0.5f);
    RoutineHandle handle = runner.Wait(0.5f, Count());
    EXPECT_TRUE(handle.IsRunning());
    StepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsRunning());
    runner.Wait(0.0f, nullptr);  // no action: just ends
    Step();
    EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineRunnerTest, WaitResultStartsOnlyWhenRun) {
    // The clock passes the 0.1 second delay five times over before Run, yet nothing fires. The
    // delay counts from Run.
    Routine pending = RoutineRunner::WaitResult(0.1f, Count());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    RoutineHandle handle = runner.Run(std::move(pending));
    EXPECT_TRUE(handle.IsRunning());
    StepSeconds(0.15);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineRunnerTest, StopEndsARoutineAndIgnoresEmptyHandles) {
    RoutineHandle handle = runner.Wait(0.1f, Count());
    runner.Stop(handle);
    runner.Stop({});
    runner.Stop(handle);  // already stopped
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsRunning());

    // Deactivating the runner's object ends what it runs.
    runner.Wait(0.1f, Count());
    runner.Object().SetActive(false);
    // Reactivation does not revive the routine, so the counter stays at 0.
    runner.Object().SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

}  // namespace

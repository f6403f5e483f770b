/*
 * Drives a world frame by frame to pin down when a delayed call runs, how often, and what becomes
 * of it when its scene is replaced. The tests queue calls on the runner belonging to the fixture's
 * world, advance time with Step or StepSeconds, and read a shared counter. The runner works
 * through a host object in the active scene, so scene changes matter as much as time.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/flow/DelayedCallRunner.h"
#include "support/WorldFixture.h"

namespace {

using engine::NextFrame;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;
using game::DelayedCallRunner;
using game::DelayInstruction;

class DelayedCallRunnerTest : public testing_support::WorldFixture {
protected:
    // Taking the reference creates no host object; the first DelayedCall does, which is why Host()
    // is still null at the start of the host test.
    DelayedCallRunner& runner = DelayedCallRunner::Of(world);
    int calls = 0;
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

// An empty or zero delay runs the call on the next frame, never at once.
TEST_F(DelayedCallRunnerTest, EmptyAndZeroDelaysRunOnTheNextFrame) {
    const DelayInstruction delays[] = {DelayInstruction{}, NextFrame{}, WaitSeconds{0.0},
                                       WaitRealSeconds{0.0}};
    for (const DelayInstruction& delay : delays) {
        SCOPED_TRACE(delay.index());
        calls = 0;
        runner.DelayedCall(delay, Count());
        EXPECT_EQ(calls, 0);
        Step();
        EXPECT_EQ(calls, 1);
        // Three more frames would expose a call that repeats.
        Step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(DelayedCallRunnerTest, WaitsTheGivenInstructionOnce) {
    world.GetTime().SetTimeScale(0.5f);
    runner.DelayedCall(WaitSeconds{0.5}, Count());  // game time: one real second at half speed
    bool ready = false;
    int conditionCalls = 0;
    runner.DelayedCall(WaitUntil{[&] { return ready; }}, [&] { ++conditionCalls; });
    // At half speed 0.9 real seconds give 0.45 game seconds, short of 0.5; the further 0.15 brings
    // the total to 0.525.
    StepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    ready = true;
    Step();
    EXPECT_EQ(conditionCalls, 1);
    // An unset call just ends.
    engine::RoutineHandle empty = runner.DelayedCall(NextFrame{}, nullptr);
    EXPECT_TRUE(empty.IsRunning());
    Step();
    EXPECT_FALSE(empty.IsRunning());
}

TEST_F(DelayedCallRunnerTest, HostIsMadeFirstAmongRootsAndAgainAfterASceneChange) {
    scene().CreateObject("Level");
    EXPECT_EQ(runner.Host(), nullptr);  // nothing until first used
    runner.DelayedCall({}, Count());
    ASSERT_NE(runner.Host(), nullptr);
    EXPECT_EQ(runner.Host()->Name(), "DelayedCallRunner");
    // "Level" was created earlier, so being in front means the host was put ahead of existing
    // roots.
    EXPECT_EQ(scene().Roots().front(), runner.Host());

    // A call pending when the scene goes is gone with it.
    world.ReplaceActiveScene("Next");
    EXPECT_EQ(runner.Host(), nullptr);
    Step();
    EXPECT_EQ(calls, 0);

    scene().CreateObject("NextLevel");
    runner.DelayedCall({}, Count());
    ASSERT_NE(runner.Host(), nullptr);
    EXPECT_EQ(&runner.Host()->GetScene(), &scene());
    EXPECT_EQ(scene().Roots().front(), runner.Host());
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallRunnerTest, EachWorldHasItsOwnRunner) {
    engine::World other;
    other.GetLog().SetConsole(false);
    EXPECT_NE(&DelayedCallRunner::Of(other), &runner);
    EXPECT_EQ(&DelayedCallRunner::Of(world), &runner);
}

}  // namespace

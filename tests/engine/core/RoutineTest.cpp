/*
 * Runs coroutines on a host component and checks when each one goes on, finishes or is cut off. A
 * started routine runs at once to its first wait, and later steps of the world resume it when that
 * wait is over. Routines report through references to marks, counters and times owned by the test,
 * which must outlive them. The host's state matters too: deactivating or destroying its object
 * ends its routines.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using engine::Component;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

class Host : public Component {};

class RoutineTest : public testing_support::WorldFixture {
protected:
    Host& host = *scene().CreateObject("Host").AddComponent<Host>();
    std::vector<std::string> marks;
};

Routine MarkAfterFrame(std::vector<std::string>& marks) {
    marks.push_back("begin");
    co_await NextFrame{};
    marks.push_back("after frame");
}

TEST_F(RoutineTest, RunsAtOnceUpToFirstWaitThenNextFrame) {
    host.StartRoutine(MarkAfterFrame(marks));
    EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(marks.size(), 2u);
}

// Stores real time although the wait counts game time, so both kinds of wait can be measured on
// the same clock. The caller's -1 stays in place until the wait ends.
Routine WaitGame(double seconds, double& doneAt, engine::World& world) {
    co_await WaitSeconds{seconds};
    doneAt = world.GetTime().RealTime();
}

Routine WaitReal(double seconds, double& doneAt, engine::World& world) {
    co_await WaitRealSeconds{seconds};
    doneAt = world.GetTime().RealTime();
}

// Under a time scale of 0.5, a game-time wait lasts twice as long in real time; a real-time wait does not.
TEST_F(RoutineTest, GameTimeFollowsTheScaleRealTimeDoesNot) {
    struct Case {
        float scale;
        bool real;
        double wait;
        double expectedReal;
    };
    // With a scale of 0.5, one game second takes 1.0 / 0.5 = 2.0 real seconds. The zero scale
    // appears only with a real-time wait, as a game-time wait would not end.
    const Case cases[] = {{1.0f, false, 1.0, 1.0},
                          {0.5f, false, 1.0, 2.0},
                          {0.5f, true, 1.0, 1.0},
                          {0.05f, true, 0.5, 0.5},
                          {0.0f, true, 0.25, 0.25}};
    for (const Case& c : cases) {
        world.GetTime().SetTimeScale(c.scale);
        double doneAt = -1;
        const double start = world.GetTime().RealTime();
        host.StartRoutine(c.real ? WaitReal(c.wait, doneAt, world) : WaitGame(c.wait, doneAt, world));
        // Runs for twice the expected time plus a margin, so a late finish is still measured. The
        // 0.01 step limits precision, hence a tolerance of just over one step.
        StepSeconds(c.expectedReal * 2 + 0.1, 0.01f);
        ASSERT_GE(doneAt, 0) << "scale " << c.scale << " real " << c.real;
        EXPECT_NEAR(doneAt - start, c.expectedReal, 0.011) << "scale " << c.scale << " real " << c.real;
    }
}

TEST_F(RoutineTest, GameTimeWaitNeverEndsWhileTimeIsFrozen) {
    world.GetTime().SetTimeScale(0.0f);
    double doneAt = -1;
    host.StartRoutine(WaitGame(0.1, doneAt, world));
    StepSeconds(2.0);
    EXPECT_LT(doneAt, 0);
}

// The flag is taken and captured by reference, so the conditions see the changes the test makes
// between steps.
Routine Conditions(std::vector<std::string>& marks, const bool& flag) {
    co_await WaitUntil{[&] { return flag; }};
    marks.push_back("until");
    co_await WaitWhile{[&] { return flag; }};
    marks.push_back("while");
}

TEST_F(RoutineTest, UntilAndWhileFollowTheCondition) {
    bool flag = false;
    host.StartRoutine(Conditions(marks, flag));
    Step(3);
    EXPECT_TRUE(marks.empty());
    flag = true;
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"until"}));
    // The routine now waits for the flag to drop, so further frames with it still set add nothing.
    Step(2);
    EXPECT_EQ(marks.size(), 1u);
    flag = false;
    Step();
    EXPECT_EQ(marks.size(), 2u);
}

Routine Child(std::vector<std::string>& marks) {
    marks.push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    marks.push_back("child end");
}

Routine Parent(std::vector<std::string>& marks) {
    marks.push_back("parent start");
    // Awaiting the routine itself starts it here, without handing it to the host, which is why
    // both start marks appear before any step.
    co_await Child(marks);
    marks.push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host.StartRoutine(Parent(marks));
    EXPECT_EQ(marks, (std::vector<std::string>{"parent start", "child start"}));
    Step();
    EXPECT_EQ(marks.size(), 2u);
    // The child's second wait ends in this step, and the parent goes on in the same one.
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// Takes a handle to a routine that already runs by itself, so awaiting it waits for its end and
// does not start it.
Routine WaitFor(RoutineHandle other, std::vector<std::string>& marks) {
    co_await other;
    marks.push_back("other finished");
}

TEST_F(RoutineTest, WaitingForAnotherStartedRoutine) {
    double doneAt = -1;
    RoutineHandle other = host.StartRoutine(WaitGame(0.1, doneAt, world));
    host.StartRoutine(WaitFor(other, marks));
    StepSeconds(0.05);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(other.IsRunning());
    // The total is now 0.15 seconds, past the 0.1 the other routine waits for.
    StepSeconds(0.1);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(marks.size(), 1u);
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesDisablingDoesNot) {
    int ticks = 0;
    RoutineHandle handle = host.StartRoutine(Forever(ticks));
    host.SetEnabled(false);
    Step(2);
    // One tick comes from starting and one from each of the two steps, even though the component
    // is disabled.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(handle.IsRunning());
    host.Object().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(ticks, 3);
    host.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 3) << "a routine ended by deactivation does not come back";
}

TEST_F(RoutineTest, StoppingAndDestroyingEndRoutines) {
    int ticks = 0;
    RoutineHandle first = host.StartRoutine(Forever(ticks));
    host.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    Step();
    EXPECT_EQ(ticks, 1);
    RoutineHandle second = host.StartRoutine(Forever(ticks));
    host.Object().Destroy();
    Step(2);
    EXPECT_FALSE(second.IsRunning());
    // Each routine ticked once when it was started, and neither reached a second tick.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAMessage) {
    host.Object().SetActive(false);
    int ticks = 0;
    RoutineHandle handle = host.StartRoutine(Forever(ticks));
    EXPECT_FALSE(handle.IsRunning());
    // Zero shows that the body was not entered at all; a successful start would have ticked at
    // once.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(world.GetLog().HasCaptured("inactive"));
}

Routine StopsItself(Host& host, int& ticks) {
    ++ticks;
    co_await NextFrame{};
    host.StopAllRoutines();
    ++ticks;  // runs on to the next wait, then the frame is gone
    co_await NextFrame{};
    ++ticks;
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    int ticks = 0;
    RoutineHandle handle = host.StartRoutine(StopsItself(host, ticks));
    Step(3);
    // The first tick comes at the start and the second after the routine stops itself. The third
    // is behind a wait it does not return from.
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace

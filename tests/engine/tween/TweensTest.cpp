/*
 * Runs tweens in a simulated world and checks the values they write, the callbacks they fire and
 * when their handles stop being active. A test starts a tween, usually chaining its options before
 * any time passes, then moves the clock with StepSeconds or Step and reads the result back. Many
 * tweens animate the fixture's single float through ValueTo, while others drive transforms, local
 * floats or a colour. Tests that compare values in mid-flight closely pass a step of 1/64 second,
 * so that the frames add up to the requested time without rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenTime;

class TweensTest : public testing_support::WorldFixture {
protected:
    engine::Tweens& tweens = world.Get<engine::Tweens>();
    float value = 0.0f;

    // The tween reads and writes the fixture's own field through the captured this, so a test may
    // change value between steps, and two live tweens from here would write the same float.
    // Progress is linear unless SetEase is called.
    Tween ValueTo(float to, float duration) {
        return tweens.FloatTo([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    engine::Transform& MakeTransform(const char* name = "Mover") {
        return scene().CreateObject(name).GetTransform();
    }
};

TEST_F(TweensTest, GameTimeTweensSlowDownWithTheTimeScaleAndRealTimeOnesDoNot) {
    world.GetTime().SetTimeScale(0.05f);
    float game = 0.0f;
    float real = 0.0f;
    tweens.FloatTo([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f);
    Tween realTween = tweens.FloatTo([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
                          .SetUpdate(TweenTime::Real);
    // After 0.5 real seconds at a scale of 0.05 the game clock has moved 0.025 seconds; after 1.1
    // it has moved 0.055. By then the real-time tween has passed its end and must sit on 1.0
    // exactly, not beyond it.
    StepSeconds(0.5);
    EXPECT_NEAR(real, 0.5f, 0.02f);
    EXPECT_NEAR(game, 0.025f, 0.002f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_FALSE(realTween.IsActive());
    EXPECT_NEAR(game, 0.055f, 0.002f);
}

TEST_F(TweensTest, MoveReachesItsTargetAndCallsBackInOrder) {
    engine::Transform& mover = MakeTransform();
    mover.SetPosition({1, 0, 0});
    std::vector<std::string> calls;
    int updates = 0;
    Tween tween = tweens.Move(mover, {1, 0, 10}, 0.5f)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsPlaying());
    StepSeconds(0.25);
    EXPECT_NEAR(mover.Position().z, 5.0f, 0.2f);
    StepSeconds(0.3);
    EXPECT_EQ(mover.Position(), glm::vec3(1, 0, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    // Updates are counted per frame, not per StepSeconds call. Thirty of them within a 0.5 second
    // tween need a default frame step of about 1/60 second or shorter.
    EXPECT_GE(updates, 30);
    EXPECT_FALSE(tween.IsActive());
    // A dead handle is harmless, also once its record is reused.
    tween.Kill(true);
    tween.SetEase(Ease::EaseOutBack).OnComplete([&] { calls.push_back("late"); });
    Tween next = ValueTo(1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(next.IsActive());
    // Still three entries: neither Kill(true) nor the late OnComplete on the dead handle reached a
    // callback, and nothing was attached to the new tween by mistake.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweensTest, KillWithoutCompletingOnlyCallsOnKill) {
    std::vector<std::string> calls;
    Tween tween = ValueTo(10.0f, 1.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    StepSeconds(0.5);
    tween.Kill();
    // Copied after the kill, so the further second of stepping shows whether anything still writes
    // to value.
    const float stopped = value;
    StepSeconds(1.0);
    EXPECT_NEAR(stopped, 5.0f, 0.2f);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(TweensTest, KillWithCompletingJumpsToTheEndThenCompletesAndKills) {
    std::vector<std::string> calls;
    Tween tween = ValueTo(10.0f, 1.0f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    StepSeconds(1.25);  // in the second, backward loop
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.0f);  // a yoyo's second loop ends where it began
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    // Completing a tween that never ran still takes its start value first.
    value = 2.0f;
    Tween fresh = ValueTo(4.0f, 1.0f).OnComplete([&] { calls.push_back("fresh"); });
    fresh.Complete();
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(calls.back(), "fresh");
}

TEST_F(TweensTest, ATweenDiesWithItsTargetWithoutCallingBack) {
    engine::SceneObject& object = scene().CreateObject("Doomed");
    int callbacks = 0;
    Tween tween = tweens.Scale(object.GetTransform(), 3.0f, 1.0f)
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    StepSeconds(0.5);
    // Updates have already been counted by now, so the later check compares with this number
    // instead of zero. It also shows that OnKill stays silent when the target goes away.
    const int before = callbacks;
    object.Destroy();
    // The handle is checked after a full frame, which leaves open at what point in that frame the
    // tween ends.
    Step();
    EXPECT_FALSE(tween.IsActive());
    StepSeconds(1.0);
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, ALinkedTweenDiesWithItsLink) {
    engine::SceneObject& owner = scene().CreateObject("Owner");
    int completions = 0;
    // The tween animates a float that does not belong to the owner, so only the link can end it.
    // It stops near 0.3; without the link it would have reached 1 and completed.
    Tween tween = ValueTo(1.0f, 1.0f).SetLink(owner).OnComplete([&] { ++completions; });
    StepSeconds(0.3);
    owner.Destroy();
    StepSeconds(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 0.5f);
}

TEST_F(TweensTest, SpeedBasedTweensTakeDistanceOverSpeed) {
    engine::Transform& mover = MakeTransform();
    engine::Transform& turner = MakeTransform("Turner");
    // With SetSpeedBased the last argument is a speed, not a duration: 10 units at 5 per second
    // take 2 s, and 90 degrees at 90 per second take 1 s. The durations are read after some steps
    // because the distance depends on the start value, which is taken when the tween begins.
    Tween move = tweens.Move(mover, {0, 0, 10}, 5.0f).SetSpeedBased();
    Tween turn = tweens.Rotate(turner, {0, 90, 0}, 90.0f).SetSpeedBased();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f);
    EXPECT_NEAR(turn.Duration(), 1.0f, 1e-3f);
    StepSeconds(0.6);
    EXPECT_FALSE(turn.IsActive());
    EXPECT_NEAR(turner.EulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(move.IsActive());
    StepSeconds(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(mover.Position(), glm::vec3(0, 0, 10));
}

TEST_F(TweensTest, ADelayHoldsTheTweenAndTheStartValueIsTakenWhenItEnds) {
    Tween tween = ValueTo(1.0f, 1.0f).SetDelay(0.5f);
    StepSeconds(0.3);
    value = 0.5f;  // changed during the delay: the tween starts from here
    StepSeconds(0.2);
    EXPECT_NEAR(value, 0.5f, 0.02f);
    StepSeconds(0.5);
    // The delay ended at 0.5 s with value at 0.5, so half a second later the tween is halfway from
    // 0.5 to 1. A start value taken at creation would give 0.5 here.
    EXPECT_NEAR(value, 0.75f, 0.02f);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweensTest, DelayedCallsRunOnceOnTheirClock) {
    // A scale of zero stops the game clock altogether, so the game call never falls due while the
    // real one does after 0.2 s.
    world.GetTime().SetTimeScale(0.0f);
    int game = 0;
    int real = 0;
    tweens.DelayedCall(0.2f, [&] { ++game; });
    tweens.DelayedCall(0.2f, [&] { ++real; }).SetUpdate(TweenTime::Real);
    StepSeconds(0.15);
    EXPECT_EQ(real, 0);
    StepSeconds(0.1);
    EXPECT_EQ(real, 1);
    StepSeconds(1.0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
}

// One run of a tween from 0 to 1 with loops of one second. The at field is the time stepped since
// its creation, and active tells whether the handle should still be alive then.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float expected;
    bool active;
};

TEST_F(TweensTest, LoopsRestartTurnRoundOrCarryOn) {
    // In the endless yoyo at 10.25 s, ten loops are done and the eleventh runs forwards, giving
    // 0.25. In the incremental case at 1.5 s, the second loop starts from 1 and is halfway to 2.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.25, 0.25f, true},    {LoopType::Yoyo, 2, 1.25, 0.75f, true},
        {LoopType::Incremental, 3, 1.5, 1.5f, true},  {LoopType::Restart, 2, 2.1, 1.0f, false},
        {LoopType::Yoyo, 2, 2.1, 0.0f, false},        {LoopType::Yoyo, -1, 10.25, 0.25f, true},
        {LoopType::Incremental, 2, 2.5, 2.0f, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at);
        value = 0.0f;
        Tween tween = ValueTo(1.0f, 1.0f).SetLoops(c.loops, c.type);
        StepSeconds(c.at, 1.0f / 64.0f);  // exact binary steps keep the loop edges clean
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(tween.IsActive(), c.active);
        // The endless yoyo would otherwise go on writing to value during the next case.
        tween.Kill();
    }
}

TEST_F(TweensTest, EasingShapesTheProgress) {
    ValueTo(1.0f, 1.0f).SetEase(Ease::EaseOutQuad);
    StepSeconds(0.5, 1.0f / 64.0f);
    // Quadratic ease-out at half time is 1 - (1 - 0.5)² = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweensTest, RelativeAndFromTweens) {
    engine::Transform& mover = MakeTransform();
    mover.SetLocalPosition({1, 2, 3});
    tweens.LocalMove(mover, {0, 0, 4}, 0.5f).SetRelative();
    engine::Transform& popper = MakeTransform("Popper");
    // From turns the tween round, so the scale grows from 0 to the 1 it had. Halfway is 0.5 in
    // either direction, so only the final check tells them apart.
    tweens.Scale(popper, 0.0f, 0.5f).From();
    StepSeconds(0.25, 1.0f / 64.0f);
    EXPECT_NEAR(popper.LocalScale().x, 0.5f, 1e-4f);
    StepSeconds(0.5);
    EXPECT_EQ(mover.LocalPosition(), glm::vec3(1, 2, 7));
    EXPECT_EQ(popper.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweensTest, EulerRotationsTakeTheShortWayUnlessToldOtherwise) {
    engine::Transform& shortWay = MakeTransform("Short");
    engine::Transform& longWay = MakeTransform("Long");
    tweens.LocalRotate(shortWay, {0, 270, 0}, 1.0f);
    tweens.LocalRotate(longWay, {0, 270, 0}, 1.0f, engine::RotateMode::Beyond360);
    StepSeconds(0.5, 1.0f / 64.0f);
    // Halfway the short way is -45 degrees (read back as 315); the long way 135.
    EXPECT_NEAR(shortWay.LocalEulerAngles().y, 315.0f, 0.05f);
    EXPECT_NEAR(longWay.LocalEulerAngles().y, 135.0f, 0.05f);
}

TEST_F(TweensTest, PausePlayAndRestart) {
    Tween tween = ValueTo(1.0f, 1.0f);
    StepSeconds(0.25, 1.0f / 64.0f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // This paused second must not count: after Play, another quarter second brings value to 0.5,
    // not to the end.
    StepSeconds(1.0);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Play();
    StepSeconds(0.25, 1.0f / 64.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    tween.Restart();
    // Restart writes the start value at once, before any step, and the tween then plays on from
    // there.
    EXPECT_FLOAT_EQ(value, 0.0f);
    StepSeconds(0.25, 1.0f / 64.0f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweensTest, KillingATargetsTweensLeavesOthersRunning) {
    engine::Transform& a = MakeTransform("A");
    engine::Transform& b = MakeTransform("B");
    Tween moveA = tweens.Move(a, {1, 0, 0}, 1.0f);
    Tween scaleA = tweens.Scale(a, 2.0f, 1.0f);
    Tween moveB = tweens.Move(b, {1, 0, 0}, 1.0f);
    // Kill matches on the target, whatever property is animated, and returns how many tweens it
    // ended. Passing true completes them first, which is why the scale of A jumps to 2.
    EXPECT_EQ(tweens.Kill(a, true), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_EQ(a.LocalScale(), glm::vec3(2.0f));
    EXPECT_TRUE(moveB.IsActive());
}

TEST_F(TweensTest, ColourAndAlphaTweensThroughGetterAndSetter) {
    engine::Color color{1, 0, 0, 1};
    auto get = [&] { return color; };
    auto set = [&](const engine::Color& c) { color = c; };
    tweens.ColorTo(get, set, engine::Color{0, 0, 1, 1}, 1.0f);
    StepSeconds(0.5, 1.0f / 64.0f);
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(color.b, 0.5f, 1e-4f);
    // Lets the colour tween finish before the alpha tween starts, since both write the whole
    // colour through the same setter. The blue reached here must then survive the alpha tween
    // unchanged.
    StepSeconds(0.6);
    tweens.AlphaTo(get, set, 0.0f, 1.0f);
    StepSeconds(0.5, 1.0f / 64.0f);
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
}

class Waiter : public engine::Component {
public:
    bool done = false;
    // The handle is taken by value, so the coroutine keeps its own copy for as long as it is
    // suspended.
    engine::Routine WaitFor(Tween tween) {
        co_await tween;
        done = true;
    }
};

TEST_F(TweensTest, ARoutineWaitsForATweenToComplete) {
    auto* waiter = scene().CreateObject("Waiter").AddComponent<Waiter>();
    Tween tween = ValueTo(1.0f, 0.5f);
    waiter->StartRoutine(waiter->WaitFor(tween));
    StepSeconds(0.4);
    EXPECT_FALSE(waiter->done);
    StepSeconds(0.2);
    EXPECT_TRUE(waiter->done);
    // A tween killed early ends the wait too.
    auto* other = scene().CreateObject("Other").AddComponent<Waiter>();
    // Ten seconds is far longer than the steps below, so only the kill can end this wait.
    Tween killed = ValueTo(0.0f, 10.0f);
    other->StartRoutine(other->WaitFor(killed));
    Step();
    killed.Kill();
    Step(2);
    EXPECT_TRUE(other->done);
}

}  // namespace

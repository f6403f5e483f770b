/*
 * Plays sequences of tweens in small fixed steps and compares the driven values with the position
 * each should have on the timeline. Tweens are appended, joined or inserted first, then Play
 * advances the world; once playing has begun, the layout is closed. Callbacks push names into a
 * list or raise a counter, which shows both how often and in what order they ran. Looping, easing,
 * killing and the death of a target are each checked by working out where the playhead must be.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

// Binary frame times keep the timeline edges exact.
constexpr float Tick = 1.0f / 64.0f;

class SequenceTest : public testing_support::WorldFixture {
protected:
    engine::Tweens& tweens = world.Get<engine::Tweens>();
    float a = 0.0f;
    float b = 0.0f;

    // The tween reads and writes the variable by reference, so the variable must outlive it; the
    // fixture's a and b do.
    Tween Drive(float& value, float to, float duration) {
        return tweens.FloatTo([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
    }
    void Play(double seconds) { StepSeconds(seconds, Tick); }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    std::vector<std::string> calls;
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(Drive(a, 1.0f, 1.0f))
        .Join(Drive(b, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Drive(a, 0.0f, 1.0f))  // starts at 1.5 from wherever a is then
        .Insert(0.25f, tweens.DelayedCall(0.0f, [&] { calls.push_back("inserted"); }))
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // The first tween covers 0 to 1 with b alongside until 0.5, the interval runs to 1.5, and the
    // second tween on a runs to 2.5. The join and the insert lie within that span and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Play(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 2.0f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inserted"}));
    Play(1.0);  // 1.5: first tween done, the interval over
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    Play(0.5);
    // At 2.0 the second tween is halfway from 1 back to 0.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Play(0.6);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inserted", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindEveryInnerTweenToItsStart) {
    // Press and release: scale down while tilting, scale back, a pause; then all over again from 0.
    engine::Transform& hand = scene().CreateObject("Hand").GetTransform();
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(tweens.Scale(hand, 0.65f, 0.25f))
        .Join(tweens.LocalRotate(hand, {0, 0, 18}, 0.25f))
        .Append(tweens.Scale(hand, 1.0f, 0.25f))
        .AppendInterval(0.2f)
        .SetLoops(-1, LoopType::Restart);
    Play(0.125);
    // Halfway through the press: 1 - 0.35 / 2 = 0.825.
    EXPECT_NEAR(hand.LocalScale().x, 0.825f, 1e-3f);
    Play(0.5);  // 0.625: the pause; the tilt stays
    EXPECT_NEAR(hand.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hand.LocalEulerAngles().z, 18.0f, 0.01f);
    Play(0.09375);  // 0.71875: 0.01875 into the second loop, the tilt is back near 0, not stuck at 18
    // 0.01875 of 0.25 seconds is 0.075 of the press, so the tilt is 18 * 0.075 = 1.35 and the
    // scale is 1 - 0.35 * 0.075 = 0.97375.
    EXPECT_NEAR(hand.LocalEulerAngles().z, 1.35f, 0.01f);
    EXPECT_NEAR(hand.LocalScale().x, 0.97375f, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    std::vector<std::string> calls;
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(Drive(a, 1.0f, 0.5f))
        .Append(Drive(b, 1.0f, 0.5f))
        .AppendCallback([&] { calls.push_back("turn"); })
        .SetLoops(2, LoopType::Yoyo);
    // The timeline is 1 second long, so 1.25 is 0.25 into the way back, at position 0.75: a is
    // still at its end and b is halfway.
    Play(1.25);
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Play(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Play(0.5);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
    // The callback sits at the turning point, where the forward pass ends and the backward pass
    // begins, yet it must run just once.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SequenceTest, CallbacksRunOncePerLoop) {
    int count = 0;
    Sequence sequence = tweens.MakeSequence();
    sequence.AppendCallback([&] { ++count; }).AppendInterval(0.5f).SetLoops(3);
    // Three loops of 0.5 seconds end at 1.5; the remaining half second would expose a fourth call.
    Play(2.0);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnEaseAppliesToTheWholeSequence) {
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(Drive(a, 1.0f, 0.5f)).Append(Drive(b, 1.0f, 0.5f)).SetEase(Ease::EaseInQuad);
    // Half the time squared is 0.25, which is half of the first tween's 0.5 seconds. b would start
    // only at position 0.5, so it can be compared exactly.
    Play(0.5);  // eased progress 0.25 of 1 second: a is halfway, b untouched
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRestOfTheTimeline) {
    std::vector<std::string> calls;
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(Drive(a, 1.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(Drive(b, 3.0f, 1.0f))
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Play(0.25);
    // At 0.25 the callback and the tween on b still lie ahead. Completing must jump to both end
    // values and run the skipped callback before OnComplete, with OnKill last.
    sequence.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete", "kill"}));
}

TEST_F(SequenceTest, ASequenceDiesWhenAnInnerTargetDies) {
    engine::SceneObject& object = scene().CreateObject("Label");
    int completions = 0;
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(tweens.Scale(object.GetTransform(), 2.0f, 0.5f))
        .Append(tweens.Scale(object.GetTransform(), 1.0f, 0.5f))
        .OnComplete([&] { ++completions; });
    Play(0.25);
    object.Destroy();
    // Reaches 1.25, past the full length of 1 second, so a sequence that had lived on would have
    // completed.
    Play(1.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, InnerTweensAreControlledThroughTheirSequence) {
    Tween inner = Drive(a, 1.0f, 1.0f);
    Sequence sequence = tweens.MakeSequence();
    sequence.Append(inner);
    inner.Kill();  // ignored: the sequence plays it
    Play(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // Once playing, a sequence takes nothing more.
    sequence.Append(Drive(b, 1.0f, 1.0f));
    // At 1.5 the one-second sequence is over. Had the late append been accepted it would last 2
    // seconds and still be active.
    Play(1.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

}  // namespace

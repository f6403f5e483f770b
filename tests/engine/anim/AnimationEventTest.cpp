/*
 * Checks which animation events reach components on the animated object, in what order and how
 * often. Clips and a controller are written as JSON and loaded, receivers are added to the
 * character, and the tests drive time by calling Advance with chosen steps. Most expectations are
 * lists of the names heard, so a lost, doubled or misplaced event shows up at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestContent.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"

namespace {

using engine::Animator;

// Keeps the names in the order they arrive, with a nonzero integer parameter appended: Step with 2
// is kept as Step2, while Start has no number and stays as it is.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override {
        heard.push_back(std::string(function) +
                        (event.intParameter != 0 ? std::to_string(event.intParameter) : ""));
    }
};

class AnimationEventTest : public anim_test::AnimContentFixture {
protected:
    AnimationEventTest() {
        // The events are listed out of time order on purpose: 0.75, 0, 0.25. The tests expect them
        // in time order.
        dir.Write("anim/Steps.json", R"({"asset": "AnimationClip", "length": 1, "loop": true,
            "curves": [{"path": "Hips", "position": [{"time": 0, "value": [0, 0, 0]}]}],
            "events": [{"time": 0.75, "function": "Step", "intParameter": 2}, {"time": 0, "function": "Start"},
                       {"time": 0.25, "function": "Step", "intParameter": 1}]})");
        // This clip has no curves and does not loop, and its event lies exactly on its end.
        dir.Write("anim/Once.json", R"({"asset": "AnimationClip", "length": 0.5,
            "events": [{"time": 0.5, "function": "End"}]})");
        dir.Write("anim/Walker.json",
                  R"({"asset": "AnimatorController", "parameters": [{"name": "Stop", "type": "Trigger"}],
            "layers": [{"states": [{"name": "Walk", "clip": "anim/Steps",
                                    "transitions": [{"to": "Stop", "conditions": [{"parameter": "Stop"}]}]},
                                   {"name": "Stop", "clip": "anim/Once"}]}]})");
        EXPECT_TRUE(Load()) << ErrorText();
    }
};

TEST_F(AnimationEventTest, EventsFireOncePerPassAlsoWhenAFrameSkipsThem) {
    Animator& animator = MakeCharacter("anim/Walker");
    auto* log = animator.Object().AddComponent<EventLog>();
    struct Row {
        float seconds;
        std::vector<std::string> heard;
    };
    // Time adds up from row to row. The last row crosses 1.75, 2, 2.25, 2.75, 3 and 3.25 seconds,
    // which gives its six events.
    const Row rows[] = {
        {0.1f, {"Start"}},  // the event at 0 fires as the clip starts
        {0.1f, {}},
        {0.1f, {"Step1"}},
        {0.6f, {"Step2"}},           // 0.3 -> 0.9 in one frame
        {0.4f, {"Start", "Step1"}},  // across the loop: the next pass's events
        {2.0f, {"Step2", "Start", "Step1", "Step2", "Start", "Step1"}},  // 1.3 -> 3.3 skips two passes
    };
    for (const Row& row : rows) {
        // Cleared before each step, so a row lists what that step alone fired.
        log->heard.clear();
        animator.Advance(row.seconds);
        EXPECT_EQ(log->heard, row.heard)
            << "after " << animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
}

TEST_F(AnimationEventTest, AClipThatDoesNotLoopFiresItsEventsOnce) {
    Animator& animator = MakeCharacter("anim/Walker");
    auto* log = animator.Object().AddComponent<EventLog>();
    // Walk has to be playing before the trigger can take its transition to Stop.
    animator.Advance(0.1f);
    animator.SetTrigger("Stop");
    animator.Advance(0.1f);
    // Drops what was heard during Walk and the change of state, leaving the log to the Stop clip.
    // The five steps below cover 1.5 seconds, three times its length, so a repeated event would
    // show.
    log->heard.clear();
    for (int i = 0; i < 5; ++i) {
        animator.Advance(0.3f);  // ends at 0.5 s on the second frame, then stays at the end
    }
    EXPECT_EQ(log->heard, (std::vector<std::string>{"End"}));
}

TEST_F(AnimationEventTest, OnlyActiveReceiversOnTheAnimatedObjectHear) {
    Animator& animator = MakeCharacter("anim/Walker");
    auto* own = animator.Object().AddComponent<EventLog>();
    auto* off = animator.Object().AddComponent<EventLog>();
    off->SetEnabled(false);
    auto* child = Bone(animator, "Hips").Object().AddComponent<EventLog>();
    // A step of 0.3 s covers the events at 0 and 0.25, so a receiver that hears gets two.
    animator.Advance(0.3f);
    EXPECT_EQ(own->heard, (std::vector<std::string>{"Start", "Step1"}));
    EXPECT_TRUE(off->heard.empty());
    EXPECT_TRUE(child->heard.empty());
}

// A receiver that disables the animator on the first event: the rest of that frame's events wait.
class Stopper : public engine::Component, public engine::AnimationEventReceiver {
public:
    int calls = 0;
    void OnAnimationEvent(std::string_view, const engine::AnimationEvent&) override {
        ++calls;
        // The animator is looked up on the receiver's own object, so a Stopper has to be added to
        // the animated object itself.
        Object().GetComponent<Animator>()->SetEnabled(false);
    }
};

TEST_F(AnimationEventTest, AReceiverMayDisableTheAnimatorMidFrame) {
    Animator& animator = MakeCharacter("anim/Walker");
    auto* stopper = animator.Object().AddComponent<Stopper>();
    // This step would cross Start, Step1 and Step2; the count of one shows that delivery stopped
    // after the first.
    animator.Advance(0.9f);
    EXPECT_EQ(stopper->calls, 1);
}

}  // namespace

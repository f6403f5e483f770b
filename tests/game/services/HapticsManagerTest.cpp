/*
 * Follows a haptic request from the component that makes it, over the event channel, to the
 * HapticsManager that plays it through engine::Haptics. The fixture records each played kind in a
 * list, which the tests compare or count. The last test checks the pattern table directly, without
 * a world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/sdk/Haptics.h"
#include "game/services/HapticsManager.h"
#include "support/WorldFixture.h"

namespace {

using engine::HapticKind;

class HapticsManagerTest : public testing_support::WorldFixture {
protected:
    HapticsManagerTest() {
        auto& haptics = world.Emplace<engine::Haptics>();
        // The Played signal still fires with the device turned off, and that is what the tests
        // listen to.
        haptics.SetUseDevice(false);
        played = haptics.Played().Connect([this](HapticKind kind) { kinds.push_back(kind); });
    }

    game::HapticFeedbackEventChannel channel;
    std::vector<HapticKind> kinds;
    engine::ScopedConnection played;
};

TEST_F(HapticsManagerTest, RequestsOnTheChannelArePlayedOnceTheManagerExists) {
    // With no manager listening the request is dropped with a warning. It is not kept for later:
    // the list further down holds just the one kind executed after the manager exists.
    channel.RaiseEvent(HapticKind::Success, world.GetLog());
    EXPECT_TRUE(kinds.empty());
    EXPECT_TRUE(world.GetLog().HasCaptured("An HapticFeedback was requested, but nobody picked it up."));

    // Fields are set before the hooks run, as content loading does.
    scene().SuspendLifecycle();
    auto& object = scene().CreateObject("Haptics");
    object.AddComponent<game::HapticsManager>()->eventChannel = &channel;
    auto* feedback = object.AddComponent<game::HapticFeedback>();
    feedback->eventChannel = &channel;
    feedback->iOSFeedbackType = HapticKind::Failure;
    feedback->androidFeedbackType = HapticKind::HeavyImpact;
    scene().ResumeLifecycle();
    Step();
    feedback->Execute();
    EXPECT_EQ(kinds, (std::vector<HapticKind>{HapticKind::HeavyImpact}))
        << "the Android kind is the one played";

    // A destroyed manager stops listening; the channel warns again.
    object.Destroy();
    // Lets the destruction take effect before the channel is raised again.
    Step();
    // The first warning has the same text and would satisfy the check below.
    world.GetLog().ClearCaptured();
    channel.RaiseEvent(HapticKind::Selection, world.GetLog());
    EXPECT_TRUE(world.GetLog().HasCaptured("nobody picked it up"));
    EXPECT_EQ(kinds.size(), 1u);
}

TEST_F(HapticsManagerTest, ContinuousFeedbackPulsesEveryFewFramesForItsDuration) {
    scene().SuspendLifecycle();
    auto& object = scene().CreateObject("Haptics");
    object.AddComponent<game::HapticsManager>()->eventChannel = &channel;
    scene().ResumeLifecycle();
    auto* continuous = object.AddComponent<game::HapticContinuousFeedback>();
    continuous->eventChannel = &channel;
    continuous->type = HapticKind::LightImpact;
    continuous->framesFrequency = 3;
    Step();
    continuous->Call(0.5f);  // 30 frames at 60 fps: a pulse every 3 frames
    // Runs twice as long as the feedback, so pulses that went on past its end would break the
    // upper bound. Expected are 30 / 3 = 10, with one either way allowed for where the first and
    // last frames fall.
    StepSeconds(1.0);
    EXPECT_GE(kinds.size(), 9u);
    EXPECT_LE(kinds.size(), 11u);

    kinds.clear();
    continuous->Call(10.0f);
    Step(6);
    continuous->Stop();
    // Six frames give about two pulses. The 30 frames after the stop would add about ten more if
    // the feedback were still running.
    const std::size_t pulses = kinds.size();
    Step(30);
    EXPECT_EQ(kinds.size(), pulses);
    // Without this, feedback that never started would pass the check above.
    EXPECT_GT(pulses, 0u);
}

TEST(HapticPatternTest, EveryKindButNonePlaysSomething) {
    // Walks the enum's own name table, so a newly listed kind is tested without a change here.
    for (const auto& [kind, name] : engine::EnumNames<HapticKind>::values) {
        const engine::HapticPattern pattern = engine::PatternOf(kind);
        if (kind == HapticKind::None) {
            EXPECT_EQ(pattern.milliseconds, 0);
        } else {
            EXPECT_GT(pattern.milliseconds, 0) << name;
            EXPECT_GT(pattern.strength, 0.0f) << name;
            EXPECT_LE(pattern.strength, 1.0f) << name;
        }
    }
}

}  // namespace

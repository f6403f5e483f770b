/*
 * Checks that the slow-motion controller moves the world's time scale down to a target and back,
 * and that the physics step follows it where the animation asks for that. Two animation settings,
 * one for entering and one for leaving, are shared with the controller by pointer, so a test can
 * change them before activating. Stepping runs on real time, while the tests read the resulting
 * scale and fixed step from the world's clock.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/shooting/SlowMotionAnimation.h"
#include "game/shooting/SlowMotionController.h"
#include "support/WorldFixture.h"

namespace {

class SlowMotionControllerTest : public testing_support::WorldFixture {
protected:
    SlowMotionControllerTest() {
        enter.targetValue = 0.05f;
        enter.duration = 0.4f;
        exit.targetValue = 1.0f;
        exit.duration = 0.4f;
        controller = scene().CreateObject("SlowMotion").AddComponent<game::SlowMotionController>();
        controller->enterSlowAnimation = &enter;
        controller->exitSlowAnimation = &exit;
        Step();
    }
    float Scale() { return world.GetTime().TimeScale(); }
    float FixedStep() { return world.GetTime().FixedDeltaTime(); }

    game::SlowMotionAnimation enter;
    game::SlowMotionAnimation exit;
    game::SlowMotionController* controller = nullptr;
};

TEST_F(SlowMotionControllerTest, EnterAndExitReachTheirTargetsInRealTime) {
    controller->Activate();
    StepSeconds(0.2);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_GT(Scale(), 0.05f);  // halfway in real time even though game time crawls
    // The total is now 0.45 s, past the 0.4 s duration. If the animation ran on scaled time it
    // would slow itself down and still be short of the target.
    StepSeconds(0.25);
    EXPECT_NEAR(Scale(), 0.05f, 1e-4f);
    // The physics step shrinks with the scale: 0.02 × 0.05 is 0.001.
    EXPECT_NEAR(FixedStep(), 0.001f, 1e-5f);
    EXPECT_FALSE(controller->IsAnimating());

    controller->Deactivate();
    StepSeconds(0.45);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(FixedStep(), 0.02f, 1e-6f);
}

TEST_F(SlowMotionControllerTest, WithoutThePhysicsFlagTheStepStaysPut) {
    enter.useFixedDeltaTime = false;
    controller->Activate();
    StepSeconds(0.5);
    EXPECT_NEAR(Scale(), 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(FixedStep(), 0.02f);
}

TEST_F(SlowMotionControllerTest, DeactivateDuringEnterStopsItAndExitsFromTheCurrentScale) {
    controller->Activate();
    StepSeconds(0.2);
    const float reached = Scale();
    // Makes sure the enter animation had clearly progressed. From a scale still near 1 the checks
    // below would prove little.
    ASSERT_LT(reached, 0.9f);
    controller->Deactivate();
    Step();
    // The exit starts where the enter was left, not at the enter's target.
    EXPECT_GT(Scale(), reached - 0.01f);
    StepSeconds(0.45);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(FixedStep(), 0.02f, 1e-6f);
}

TEST_F(SlowMotionControllerTest, InstantSettingsAndReset) {
    controller->ActivateInstant(0.05f);
    // Read with no step in between, because the instant form applies the scale and the physics
    // step at once.
    EXPECT_FLOAT_EQ(Scale(), 0.05f);
    EXPECT_NEAR(FixedStep(), 0.001f, 1e-7f);

    // The target-less form keeps a running animation going.
    controller->Reset();
    controller->Activate();
    StepSeconds(0.1);
    // Without an argument the scale jumps to the enter animation's own target, 0.05, while that
    // animation is still running.
    controller->ActivateInstant();
    EXPECT_FLOAT_EQ(Scale(), 0.05f);
    EXPECT_TRUE(controller->IsAnimating());

    controller->Reset();
    EXPECT_FALSE(controller->IsAnimating());
    // Reset stops the animation and restores both values immediately, before another frame runs.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(FixedStep(), 0.02f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // the killed enter animation does not come back
}

}  // namespace

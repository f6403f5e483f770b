/*
 * Checks which virtual camera the brain shows on the main camera and how it moves from one to the
 * next. Selection is made anew as the world steps, from priority, activation order and whether the
 * camera is enabled. When the choice changes, the brain looks up a blend for the pair of names and
 * interpolates position, rotation and field of view over time. The blend tests start settled on A,
 * set the blend style, then switch off A so that B takes over; the style has to be set before that
 * switch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraRigFixture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/World.h"

namespace {

using engine::BlendStyle;
using engine::VirtualCamera;
using testing_support::AngleBetween;

constexpr float Eps = 1e-4f;

class CameraBrainTest : public testing_support::CameraRigFixture {};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndTheLatestActivatedOnATie) {
    VirtualCamera& low = MakeCamera("Low", 5, {0, 0, 0});
    VirtualCamera& high = MakeCamera("High", 20, {10, 0, 0}, 90.0f, 40.0f);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &high);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(10, 0, 0)), 0.0f, Eps);
    // The yaw of 90 is compared as an angle between rotations, so the sign of the quaternion does
    // not matter.
    EXPECT_NEAR(AngleBetween(MainRotation(), engine::Transform::Euler({0, 90, 0})), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

    // Equal priorities: whichever went live last wins, and re-activating the older one takes over again.
    VirtualCamera& twin = MakeCamera("Twin", 20, {20, 0, 0});
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &twin);
    // Switching off and on again within one frame is enough to count as the latest activation,
    // although no step ran in between.
    high.Object().SetActive(false);
    high.Object().SetActive(true);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &high);

    // Raising a priority at run time is seen on the next frame.
    low.SetPriority(30);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &low);
}

TEST_F(CameraBrainTest, DeactivatingOrDestroyingTheLiveCameraFallsBackAndNoneLeftKeepsThePose) {
    VirtualCamera& fallback = MakeCamera("Fallback", 1, {1, 2, 3});
    VirtualCamera& top = MakeCamera("Top", 9, {7, 0, 0});
    Step();
    ASSERT_EQ(brain->ActiveCamera(), &top);

    top.Object().SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &fallback);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(1, 2, 3)), 0.0f, Eps);

    top.Object().SetActive(true);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &top);
    top.SetEnabled(false);  // a disabled component is not live either
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &fallback);

    top.SetEnabled(true);
    Step();
    top.Object().Destroy();
    Step();
    EXPECT_EQ(brain->ActiveCamera(), &fallback);

    // With no camera left, the brain stops driving the main camera, which keeps the fallback's
    // last pose instead of returning to the origin.
    fallback.Object().SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(1, 2, 3)), 0.0f, Eps);
}

// Two cameras 10 units apart, turned 90 degrees, with different lenses; switching from A to B.
class CameraBlendTest : public testing_support::CameraRigFixture {
protected:
    // A wins by priority although B was activated later. The fixture's default blend is a cut, so
    // one step is enough to settle on A.
    void SetUp() override {
        a = &MakeCamera("A", 10, {0, 0, 0}, 0.0f, 60.0f);
        b = &MakeCamera("B", 5, {10, 0, 0}, 90.0f, 30.0f);
        Step();
        ASSERT_EQ(brain->ActiveCamera(), a);
    }
    // The step taken here is the switch frame, on which a timed blend still has weight 0. Later
    // steps therefore count from the very start of the blend. A failed assertion leaves only this
    // helper, not the test that called it.
    void SwitchToB() {
        a->Object().SetActive(false);
        Step();
        ASSERT_EQ(brain->ActiveCamera(), b);
    }
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraBlendTest, CutIsInstant) {
    SwitchToB();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(10, 0, 0)), 0.0f, Eps);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(CameraBlendTest, EaseInOutPassesBetweenThePosesAndEndsExactlyOnTheTarget) {
    brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
    SwitchToB();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->OutgoingCamera(), a);
    // The switch frame still shows the outgoing pose.
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(0, 0, 0)), 0.0f, Eps);

    // Thirty frames of 1/60 s are half of the one-second blend. Position is halfway from 0 to 10,
    // yaw halfway from 0 to 90, and field of view halfway from 60 to 30.
    Step(30, 1.0f / 60.0f);  // half the blend time
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->BlendWeight(), 0.5f, 1e-3f);
    EXPECT_NEAR(MainPosition().x, 5.0f, 0.01f);
    EXPECT_NEAR(AngleBetween(MainRotation(), engine::Transform::Euler({0, 45, 0})), 0.0f, 0.2f);
    EXPECT_NEAR(camera->fieldOfView, 45.0f, 0.05f);

    Step(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->OutgoingCamera(), nullptr);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(10, 0, 0)), 0.0f, Eps);
    EXPECT_NEAR(AngleBetween(MainRotation(), engine::Transform::Euler({0, 90, 0})), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(CameraBlendTest, EaseInOutStartsSlowerThanLinear) {
    std::vector<float> quarter;
    for (BlendStyle style : {BlendStyle::Linear, BlendStyle::EaseInOut}) {
        a->Object().SetActive(true);
        // The return to A is a cut, so both styles start from the same settled pose rather than
        // from the tail of the previous round.
        brain->defaultBlend = {BlendStyle::Cut, 0.0f};
        Step();
        brain->defaultBlend = {style, 1.0f};
        SwitchToB();
        // Fifteen frames are a quarter of the second, so linear has covered 2.5 of the 10 units
        // and easing must still be behind it.
        Step(15);
        quarter.push_back(MainPosition().x);
    }
    EXPECT_NEAR(quarter[0], 2.5f, 0.01f);
    EXPECT_LT(quarter[1], 2.0f);
    EXPECT_GT(quarter[1], 0.0f);
}

TEST_F(CameraBlendTest, APerPairOverrideWinsOverTheDefaultAndAnyMatchesEveryName) {
    brain->defaultBlend = {BlendStyle::EaseInOut, 2.0f};
    // The wildcard entry comes first on purpose: taking the first match would give Linear for A to
    // B, but the exact pair has to win.
    brain->customBlends = {{"*", "B", {BlendStyle::Linear, 0.5f}}, {"A", "B", {BlendStyle::Cut, 0.0f}}};
    EXPECT_EQ(brain->BlendBetween("A", "B").style, BlendStyle::Cut);
    EXPECT_EQ(brain->BlendBetween("C", "B").style, BlendStyle::Linear);
    // Neither entry leads to A, so this pair gets the default's two seconds.
    EXPECT_FLOAT_EQ(brain->BlendBetween("B", "A").time, 2.0f);

    SwitchToB();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(MainPosition().x, 10.0f, Eps);

    // Back to A: no override names that pair, so the default applies.
    a->Object().SetActive(true);
    Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->CurrentBlendDefinition().time, 2.0f);
}

TEST_F(CameraBlendTest, ARealTimeBlendIgnoresSlowMotionAndAGameTimeBlendDoesNot) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    brain->ignoreTimeScale = true;
    world.GetTime().SetTimeScale(0.05f);
    SwitchToB();
    // Half a real second is half the blend. In game time it would be only 0.025 s, and the camera
    // would barely have left A.
    StepSeconds(0.5);
    EXPECT_NEAR(MainPosition().x, 5.0f, 0.01f);
    StepSeconds(0.5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(MainPosition().x, 10.0f, Eps);

    brain->ignoreTimeScale = false;
    a->Object().SetActive(true);
    // This step only starts the blend back to A, so the second that follows is measured from
    // weight 0.
    Step();
    StepSeconds(1.0);
    ASSERT_TRUE(brain->IsBlending());
    // One real second at 0.05 is a twentieth of the way back.
    EXPECT_NEAR(MainPosition().x, 9.5f, 0.02f);
}

TEST_F(CameraBlendTest, AnInterruptedBlendStartsFromWhatIsOnScreen) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    SwitchToB();
    Step(30);
    const float shown = MainPosition().x;
    ASSERT_NEAR(shown, 5.0f, 0.01f);
    a->Object().SetActive(true);
    // The new blend starts from the pose at x = 5 and not from B at x = 10, which would show as a
    // jump. It then takes its own full second.
    Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveCamera(), a);
    EXPECT_NEAR(MainPosition().x, shown, 0.01f);  // no jump
    Step(60);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(MainPosition().x, 0.0f, Eps);
}

TEST_F(CameraBlendTest, TheCameraUpdatedEventComesOncePerFrameAfterPlacement) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    std::vector<float> seen;
    // The callback captures seen by reference. The connection is declared after seen, so it is
    // destroyed first.
    engine::ScopedConnection connection = brain->CameraUpdated().Connect([&](engine::CameraBrain& from) {
        EXPECT_EQ(&from, brain);
        seen.push_back(from.GetTransform().Position().x);
    });
    int rigNotices = 0;
    engine::ScopedConnection rigConnection =
        world.Get<engine::CameraRig>().CameraUpdated().Connect([&](engine::CameraBrain&) { ++rigNotices; });
    // Late updates come before the rig: what they see is last frame's pose; the event sees this frame's.
    SwitchToB();
    Step(29);
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(rigNotices, 30);
    EXPECT_NEAR(seen.back(), MainPosition().x, 1e-6f);
    // The switch frame contributes weight 0 and the 29 steps after it reach 29/60, so the last
    // position is about 4.83.
    EXPECT_NEAR(seen.back(), 10.0f * 29.0f / 60.0f, 0.01f);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]);
    }
}

}  // namespace

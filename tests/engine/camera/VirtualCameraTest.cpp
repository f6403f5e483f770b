/*
 * Drives a main camera through virtual cameras and compares its pose with values worked out by
 * hand. Each test makes cameras through the fixture, points them at the shared target, advances
 * the world and then reads the main camera's position, rotation or forward vector. Poses are read
 * after a step, not straight after a setting or the target changes.
 */
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "engine/camera/VirtualCamera.h"

namespace {

using engine::AimStage;
using engine::BodyStage;
using engine::FollowSpace;

constexpr float Eps = 1e-4f;

class VirtualCameraTest : public testing_support::CameraRigFixture {
protected:
    VirtualCameraTest() {
        engine::SceneObject& object = scene().CreateObject("Boss");
        // The yaw turns the target's forward to +X, so a world-space offset and a target-space
        // offset give different positions.
        object.GetTransform().SetRotation(engine::Transform::Euler({0, 90, 0}));
        boss = &object.GetTransform();
    }
    engine::Transform* boss = nullptr;
};

TEST_F(VirtualCameraTest, FollowsAtItsOffsetInWorldOrTargetSpaceAndLooksAtItsTarget) {
    engine::VirtualCamera& lose = MakeCamera("Lose", 10, {50, 0, 0});
    lose.body = BodyStage::Follow;
    lose.aim = AimStage::LookAt;
    lose.follow = boss;
    lose.lookAt = boss;
    // The camera starts at x = 50, so reaching this offset shows that following moved it. With the
    // target at the origin, the world position equals the offset.
    lose.followOffset = {0, 2, -5};
    Step();
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(0, 2, -5)), 0.0f, Eps);
    EXPECT_NEAR(glm::distance(camera->GetTransform().Forward(), glm::normalize(glm::vec3(0, -2, 5))), 0.0f,
                Eps);

    // In the target's frame the offset turns with it: behind a boss facing +X is -X.
    lose.followSpace = FollowSpace::Target;
    // Yawed by 90 degrees, (0, 2, -5) becomes (-5, 2, 0). Added to (3, 0, 0), it gives (-2, 2, 0).
    boss->SetPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(-2, 2, 0)), 0.0f, Eps);

    // A target that is destroyed reads as gone: the camera stays put instead of chasing freed memory.
    const glm::quat rotation = MainRotation();
    boss->Object().Destroy();
    Step(2);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(-2, 2, 0)), 0.0f, Eps);
    EXPECT_NEAR(testing_support::AngleBetween(MainRotation(), rotation), 0.0f, 0.05f);
}

TEST_F(VirtualCameraTest, FollowDampingSnapsWhenGoingLiveAndThenEasesAfterTheTarget) {
    engine::VirtualCamera& chase = MakeCamera("Chase", 10, {50, 0, 0});
    chase.body = BodyStage::Follow;
    chase.follow = boss;
    chase.followOffset = {0, 0, 0};
    chase.followDamping = 0.5f;
    Step();
    // Damping does not apply on the first step: the camera jumps from x = 50 straight to the
    // target.
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(0, 0, 0)), 0.0f, Eps);
    boss->SetPosition({10, 0, 0});
    Step();
    EXPECT_GT(MainPosition().x, 0.1f);
    EXPECT_LT(MainPosition().x, 1.0f);
    StepSeconds(5.0);
    EXPECT_NEAR(MainPosition().x, 10.0f, 0.01f);
}

TEST_F(VirtualCameraTest, ASphericalBlendSwingsRoundTheLookAtPointInsteadOfCuttingAcross) {
    brain->defaultBlend = {engine::BlendStyle::Linear, 1.0f};
    boss->SetPosition({0, 0, 0});
    engine::VirtualCamera& side = MakeCamera("Side", 10, {10, 0, 0});
    engine::VirtualCamera& front = MakeCamera("Front", 5, {0, 0, 10});
    for (engine::VirtualCamera* c : {&side, &front}) {
        c->aim = AimStage::LookAt;
        c->lookAt = boss;
    }
    front.blendHint = engine::BlendHint::Spherical;
    Step();
    // Side is live first, created with 10 against 5 for front. Switching it off starts the blend
    // to front.
    side.Object().SetActive(false);
    Step(31);
    ASSERT_TRUE(brain->IsBlending());
    // About halfway, a straight path would pass near (5, 0, 5), only 7.07 from the pivot. Staying
    // 10 away, with x and z equal, proves an arc.
    EXPECT_NEAR(glm::length(MainPosition()), 10.0f, 0.01f);
    EXPECT_NEAR(MainPosition().x, MainPosition().z, 0.05f);
    // Still aimed at the pivot while swinging.
    EXPECT_NEAR(glm::distance(camera->GetTransform().Forward(), -glm::normalize(MainPosition())), 0.0f,
                0.02f);
}

}  // namespace

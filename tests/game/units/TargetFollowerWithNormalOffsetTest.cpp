/*
 * Checks where the follower puts its goal, what makes it choose a new one, and how fast it moves
 * and turns. The setup uses a speed of 1000 so that the follower reaches its goal within a step,
 * and the last test lowers it to see the limit. Each test places the target and then steps before
 * reading MovePosition.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/GlmAssertions.h"
#include "game/units/TargetFollowerWithNormalOffset.h"
#include "support/WorldFixture.h"

namespace {

using game::test::VecNear;

class TargetFollowerWithNormalOffsetTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        target = &scene().CreateObject("Target");
        engine::SceneObject& own = scene().CreateObject("Follower");
        follower = own.AddComponent<game::TargetFollowerWithNormalOffset>();
        follower->target = &target->GetTransform();
        follower->offset = {1, 2, 3};
        follower->speed = 1000.0f;
        follower->rotationSpeed = 90.0f;
    }

    engine::SceneObject* target = nullptr;
    game::TargetFollowerWithNormalOffset* follower = nullptr;
};

TEST_F(TargetFollowerWithNormalOffsetTest, TheGoalIsOffsetInTheTargetsFrameWithWorldUp) {
    target->GetTransform().SetPositionAndRotation({5, 0, 0}, engine::Transform::Euler({0, 90, 0}));
    Step();
    // Right is -Z and forward +X once turned by 90 degrees.
    EXPECT_TRUE(VecNear(follower->MovePosition(), glm::vec3(5 + 3, 2, -1), 1e-4f));
    EXPECT_TRUE(VecNear(follower->GetTransform().Position(), follower->MovePosition(), 1e-4f));
}

TEST_F(TargetFollowerWithNormalOffsetTest, ATargetTurningInPlaceDoesNotMoveTheGoal) {
    target->GetTransform().SetPosition({0, 0, 4});
    Step();
    const glm::vec3 goal = follower->MovePosition();
    target->GetTransform().SetRotation(engine::Transform::Euler({0, 120, 0}));
    Step(10);
    // Compared exactly, because a turn alone must leave the stored goal untouched and not compute
    // a nearly equal one.
    EXPECT_EQ(follower->MovePosition(), goal);
    EXPECT_TRUE(VecNear(follower->GetTransform().Position(), goal, 1e-4f));
    // It still turns towards the target at its own pace: 90 degrees per second.
    const float turned = glm::degrees(glm::angle(follower->GetTransform().Rotation()));
    // Ten steps of a sixtieth of a second allow 15 degrees.
    EXPECT_NEAR(turned, 90.0f * 10.0f / 60.0f, 0.5f);
    target->GetTransform().SetPosition({0, 0, 5});
    Step();
    EXPECT_NE(follower->MovePosition(), goal);
}

TEST_F(TargetFollowerWithNormalOffsetTest, MovesAtMostItsSpeed) {
    follower->speed = 6.0f;
    target->GetTransform().SetPosition({0, 0, 100});
    Step(10);
    // At 6 units per second, ten steps cover 1 unit from the origin, far short of the goal beyond
    // z = 100.
    EXPECT_NEAR(glm::length(follower->GetTransform().Position()), 1.0f, 1e-3f);
}

}  // namespace

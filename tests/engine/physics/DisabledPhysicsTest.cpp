#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

// Disabled colliders and bodies are kept for when they come back (pooled objects); they must still
// leave the world completely, come back where they are then, and be let go when destroyed.
class DisabledPhysics : public testing_support::PhysicsFixture {};

TEST_F(DisabledPhysics, StaticColliderLeavesAndComesBackWhereItIsPlaced) {
    auto& ground = Ground();
    auto& ball = Sphere("Ball", {0, 1, 0}, 0.5f);
    Body(ball);
    Step();
    ground.SetEnabled(false);
    StepSeconds(1.0);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f) << "fell through the disabled ground";

    // Moved while disabled: it comes back at its new place.
    ground.GetTransform().SetPosition({0, -20.5f, 0});
    ground.SetEnabled(true);
    StepSeconds(3.0);
    EXPECT_NEAR(ball.GetTransform().Position().y, -19.5f, 0.05f);
}

TEST_F(DisabledPhysics, BodyWithItsColliderDisabledTouchesNothingUntilItIsBack) {
    Ground();
    auto& ball = Sphere("Ball", {0, 1, 0}, 0.5f);
    auto& body = Body(ball);
    Step();
    ball.SetEnabled(false);
    StepSeconds(1.0);
    EXPECT_LT(body.GetTransform().Position().y, -1.0f);

    body.GetTransform().SetPosition({0, 2, 0});
    body.SetVelocity({0, 0, 0});
    ball.SetEnabled(true);
    StepSeconds(2.0);
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
}

TEST_F(DisabledPhysics, BodyDisabledAloneLeavesItsColliderStaticAndResumesItsMotion) {
    Ground();
    auto& ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    auto& body = Body(ball);
    body.useGravity = false;
    Step();
    body.SetVelocity({2, 0, 0});
    body.SetEnabled(false);
    StepSeconds(0.5);
    EXPECT_EQ(ball.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(ball.InWorld());
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f) << "nothing moves a static collider";

    body.SetEnabled(true);
    StepSeconds(0.5);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-3f);
    EXPECT_GT(ball.GetTransform().Position().x, 0.9f);
}

TEST_F(DisabledPhysics, DestroyedWhileDisabledIsLetGo) {
    auto& ground = Ground();
    auto& first = Sphere("First", {0, 1, 0}, 0.5f);
    Body(first);
    Step();
    first.Object().SetActive(false);
    ground.SetEnabled(false);
    first.Object().Destroy();
    ground.Destroy();
    Step(3);
    // The world carries on with new objects in their place.
    Ground();
    auto& second = Sphere("Second", {0, 1, 0}, 0.5f);
    Body(second);
    StepSeconds(2.0);
    EXPECT_NEAR(second.GetTransform().Position().y, 0.5f, 0.05f);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &second);
}

}  // namespace

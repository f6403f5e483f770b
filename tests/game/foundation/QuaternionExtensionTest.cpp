/*
 * Checks LookAtY, which gives the rotation about the vertical axis that turns +Z towards a target
 * and ignores any height difference. Most results are judged by rotating an axis vector, which
 * avoids depending on the sign of the quaternion. The Transform overloads are tested in a world
 * fixture because they need parented scene objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/foundation/QuaternionExtension.h"
#include "support/WorldFixture.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::QuaternionExtension::LookAtY;
using game::test::SameRotation;
using game::test::VecNear;

struct LookCase {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec3 facing;  // where +Z points afterwards
};

// The expected direction is the horizontal offset scaled to length one. From (1, 0, 1) to (2, 0,
// 2) the offset is (1, 0, 1), which becomes about (0.707, 0, 0.707).
TEST(QuaternionExtensionTest, LookAtYTurnsForwardTowardsTheTargetSeenFromAbove) {
    const LookCase cases[] = {
        {{0, 0, 0}, {0, 0, 5}, {0, 0, 1}},
        {{0, 0, 0}, {5, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {-5, 0, 0}, {-1, 0, 0}},
        {{0, 0, 0}, {0, 0, -5}, {0, 0, -1}},
        {{1, 0, 1}, {2, 0, 2}, {0.70710678f, 0, 0.70710678f}},
        // Height makes no difference: no tilt, only the turn about the vertical.
        {{0, 0, 0}, {3, 40, 0}, {1, 0, 0}},
        {{0, 9, 0}, {0, -30, 2}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << " " << c.to.y << " " << c.to.z);
        const glm::quat q = LookAtY(c.from, c.to);
        EXPECT_TRUE(VecNear(q * glm::vec3(0, 0, 1), c.facing));
        // An unmoved up axis rules out pitch and roll.
        EXPECT_TRUE(VecNear(q * glm::vec3(0, 1, 0), {0, 1, 0}));
    }
}

TEST(QuaternionExtensionTest, LookAtYIsEulerZeroYawZero) {
    // Dropping the height of 7 leaves equal x and z offsets, hence a yaw of 45 degrees.
    const glm::quat q = LookAtY(glm::vec3(0.0f), glm::vec3(1, 7, 1));
    EXPECT_TRUE(SameRotation(q, engine::Transform::Euler({0.0f, 45.0f, 0.0f})));
}

// With no horizontal offset there is no direction to face, so identity is expected, both for a
// point overhead and for the same point.
TEST(QuaternionExtensionTest, TargetStraightAboveGivesIdentity) {
    EXPECT_TRUE(SameRotation(LookAtY(glm::vec3(1, 0, 1), glm::vec3(1, 5, 1)), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(SameRotation(LookAtY(glm::vec3(1, 0, 1), glm::vec3(1, 0, 1)), glm::quat(1, 0, 0, 0)));
}

class QuaternionExtensionTransformTest : public testing_support::WorldFixture {};

TEST_F(QuaternionExtensionTransformTest, TransformOverloadsUseWorldPositionsAndTurnNothing) {
    engine::Transform& parent = scene().CreateObject("Parent").GetTransform();
    engine::Transform& self = scene().CreateObject("Self").GetTransform();
    engine::Transform& target = scene().CreateObject("Target").GetTransform();
    // Self is at local zero but at world (10, 0, 0), so the target lies straight along -Z. Using
    // the local position would turn it mostly towards +X.
    parent.SetPosition({10, 0, 0});
    self.SetParent(&parent, false);
    self.SetLocalPosition({0, 0, 0});
    target.SetPosition({10, 0, -4});

    const glm::quat facing = LookAtY(self, target);
    EXPECT_TRUE(VecNear(facing * glm::vec3(0, 0, 1), {0, 0, -1}));
    EXPECT_TRUE(VecNear(LookAtY(self, glm::vec3(20, 3, 0)) * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(SameRotation(self.Rotation(), glm::quat(1, 0, 0, 0)));
}

}  // namespace

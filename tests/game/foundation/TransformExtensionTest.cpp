/*
 * Checks vector helpers that work on the ground plane and discard height: the difference between
 * two points, and a rotation by degrees. The first suite needs no world; the second builds a small
 * hierarchy to show that a transform is read in world space.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/foundation/TransformExtension.h"
#include "support/WorldFixture.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::test::VecNear;
using namespace game::TransformExtension;

TEST(TransformExtensionTest, WidthDepthDifferenceDropsTheHeight) {
    // First minus second: 5 - 2 = 3 and -1 - 3 = -4, with the height difference of 13 replaced by
    // 0.
    EXPECT_TRUE(VecNear(WidthDepthDifference({5, 9, -1}, {2, -4, 3}), {3, 0, -4}));
    EXPECT_TRUE(VecNear(WidthDepthDifference({1, 1, 1}, {1, 1, 1}), {0, 0, 0}));
}

struct TurnCase {
    glm::vec3 direction;
    float degrees;
    glm::vec3 turned;
};

// A positive angle turns +x towards +z, and so +z towards -x. This is the opposite sense to a
// positive yaw, which takes +z to +x.
TEST(TransformExtensionTest, RotateVector3TurnsInTheGroundPlane) {
    const TurnCase cases[] = {
        {{1, 0, 0}, 0.0f, {1, 0, 0}},
        {{1, 0, 0}, 90.0f, {0, 0, 1}},
        {{0, 0, 1}, 90.0f, {-1, 0, 0}},
        {{1, 0, 0}, -90.0f, {0, 0, -1}},
        {{1, 0, 0}, 180.0f, {-1, 0, 0}},
        {{2, 0, 0}, 45.0f, {1.41421356f, 0, 1.41421356f}},
        // The vertical part is dropped.
        {{1, 7, 0}, 90.0f, {0, 0, 1}},
        {{0, 3, 0}, 30.0f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_TRUE(VecNear(RotateVector3(c.direction, c.degrees), c.turned, 1e-5f));
    }
}

// A separate suite, because one suite name cannot mix plain tests with tests that use a fixture.
class TransformExtensionTransformTest : public testing_support::WorldFixture {};

TEST_F(TransformExtensionTransformTest, WidthDepthDifferenceFromATransformUsesItsWorldPosition) {
    engine::Transform& parent = scene().CreateObject("Parent").GetTransform();
    engine::Transform& child = scene().CreateObject("Child").GetTransform();
    parent.SetPosition({10, 5, 10});
    child.SetParent(&parent, false);
    // The child's world position becomes (11, 6, 11), and taking away (1, 100, 1) leaves 10 on
    // both ground axes. Reading the local position instead would give 0.
    child.SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(VecNear(WidthDepthDifference(child, {1, 100, 1}), {10, 0, 10}));
}

}  // namespace

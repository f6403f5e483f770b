/*
 * Checks small vector helpers. Abs changes its argument, while the flooring, projection and
 * component helpers return their result and leave the input alone.
 */
#include <gtest/gtest.h>

#include "game/foundation/Vector3Extension.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::test::VecNear;
using namespace game::Vector3Extension;

TEST(Vector3ExtensionTest, AbsWorksInPlace) {
    glm::vec3 value(-1.5f, 0.0f, 2.0f);
    Abs(value);
    EXPECT_EQ(value, glm::vec3(1.5f, 0.0f, 2.0f));
}

TEST(Vector3ExtensionTest, FloorRoundsTowardsMinusInfinity) {
    // The two-component form takes x and z: the height of 99 is dropped and -0.2 floors to -1.
    EXPECT_EQ(FloorToInt2({1.7f, 99.0f, -0.2f}), glm::ivec2(1, -1));
    EXPECT_EQ(FloorToInt3({-1.5f, 2.0f, 2.999f}), glm::ivec3(-2, 2, 2));
    EXPECT_EQ(FloorToInt3({-2.0f, -0.0f, 0.5f}), glm::ivec3(-2, 0, 0));
}

TEST(Vector3ExtensionTest, InverseLerpProjectsOntoTheLineUnclamped) {
    const glm::vec3 a(1, 0, 0);
    const glm::vec3 b(1, 0, 4);
    EXPECT_FLOAT_EQ(InverseLerp(a, b, {1, 0, 1}), 0.25f);
    // A point off the line is projected onto it: (6, 3, 2) dotted with (0, 0, 4) is 8, and 8
    // divided by the squared length 16 is 0.5.
    EXPECT_FLOAT_EQ(InverseLerp(a, b, {7, 3, 2}), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(a, b, {1, 0, 8}), 2.0f);
    EXPECT_FLOAT_EQ(InverseLerp(a, b, {1, 0, -4}), -1.0f);
    // Both ends are equal, so the squared length is zero; the result is 0 instead of a division by
    // it.
    EXPECT_EQ(InverseLerp(a, a, {5, 5, 5}), 0.0f);
}

TEST(Vector3ExtensionTest, SetAndAddChangeOneComponentOfACopy) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(SetX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(SetY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(SetZ(v, 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(AddX(v, 0.5f), glm::vec3(1.5f, 2, 3));
    EXPECT_EQ(AddY(v, -2), glm::vec3(1, 0, 3));
    EXPECT_EQ(AddZ(v, 1), glm::vec3(1, 2, 4));
    // The source vector must still hold its first values after all six calls.
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
}

}  // namespace

/*
 * Checks a plain position and rotation pair: its default, its construction from Euler degrees and
 * its construction from a quaternion. The Euler form has to agree with the engine's own
 * conversion.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/foundation/TransformValues.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::TransformValues;
using game::test::SameRotation;
using game::test::VecNear;

TEST(TransformValuesTest, DefaultIsOriginAndIdentity) {
    const TransformValues values;
    EXPECT_EQ(values.Position, glm::vec3(0.0f));
    EXPECT_TRUE(SameRotation(values.Rotation, glm::quat(1, 0, 0, 0)));
}

TEST(TransformValuesTest, EulerDegreesFollowTheTransformConvention) {
    const TransformValues yaw({1, 2, 3}, glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(yaw.Position, glm::vec3(1, 2, 3));
    // A yaw of 90 degrees turns forward, +z, to +x.
    EXPECT_TRUE(VecNear(yaw.Rotation * glm::vec3(0, 0, 1), {1, 0, 0}));

    // Three non-zero angles are needed because a turn about a single axis cannot reveal a wrong
    // order of rotations.
    const glm::vec3 mixed(30.0f, -60.0f, 15.0f);
    EXPECT_TRUE(
        SameRotation(TransformValues(glm::vec3(0.0f), mixed).Rotation, engine::Transform::Euler(mixed)));
}

TEST(TransformValuesTest, RotationConstructorKeepsTheRotation) {
    const glm::quat q = glm::angleAxis(0.5f, glm::normalize(glm::vec3(1, 1, 0)));
    EXPECT_TRUE(SameRotation(TransformValues({0, 0, 0}, q).Rotation, q));
}

}  // namespace

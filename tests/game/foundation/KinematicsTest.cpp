/*
 * Checks the ballistic formulas by feeding each computed launch back into a separately written
 * flight equation and comparing where it ends with the target. Gravity is passed to every call as
 * a negative acceleration along y, while x and z move at constant speed. Besides ordinary throws,
 * the cases cover targets above the requested arc, throws of no duration and sample counts that
 * yield no points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/Kinematics.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::test::VecNear;
using namespace game::Kinematics;

constexpr float kGravity = -9.81f;

// Position after t seconds: start plus velocity times t, with half g t squared added to y alone.
// It does not call the code under test, so an error there cannot cancel out here.
glm::vec3 Flight(const glm::vec3& from, const glm::vec3& velocity, float t) {
    return from + velocity * t + glm::vec3(0.0f, 0.5f * kGravity * t * t, 0.0f);
}

struct ThrowCase {
    glm::vec3 from;
    glm::vec3 target;
    float height;
};

TEST(KinematicsTest, LaunchDataLandsOnTheTargetAfterTheApex) {
    const ThrowCase cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 2.0f},
        {{1, 2, 3}, {-4, 0, 9}, 1.5f},
        {{0, 0, 0}, {0, 3, 6}, 5.0f},
        {{0, 10, 0}, {3, 0, -4}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        const game::LaunchData data = CalculateLaunchData(c.from, c.target, c.height, kGravity);
        ASSERT_GT(data.TimeToTarget, 0.0f);
        EXPECT_TRUE(VecNear(Flight(c.from, data.InitialVelocity, data.TimeToTarget), c.target, 1e-3f));
        // The apex is `height` above the start.
        EXPECT_NEAR(GetHeightByFinalVelocity(c.from.y, data.InitialVelocity.y, 0.0f, kGravity),
                    c.from.y + c.height, 1e-3f);
    }
}

TEST(KinematicsTest, LaunchDataFollowsTheFormula) {
    const game::LaunchData data = CalculateLaunchData({0, 0, 0}, {8, -5, 4}, 5.0f, -10.0f);
    // Up 5 in 1 s, down 10 in sqrt(2) s.
    const float t = 1.0f + std::sqrt(2.0f);
    // Launch speed up is sqrt(2 * 10 * 5) = 10, so the apex comes after 1 s. From 5 above the
    // start to 5 below it is a fall of 10, which takes sqrt(2 * 10 / 10) s.
    EXPECT_NEAR(data.TimeToTarget, t, 1e-5f);
    EXPECT_TRUE(VecNear(data.InitialVelocity, {8.0f / t, 10.0f, 4.0f / t}, 1e-5f));
}

TEST(KinematicsTest, TargetAboveTheApexRaisesTheArcInsteadOfFailing) {
    const glm::vec3 from(0, 0, 0);
    const glm::vec3 target(4, 6, 0);
    // The requested apex of 2 lies below the target at 6. Taken literally, the fall from apex to
    // target would need the square root of a negative number, so the apex is expected at 6
    // instead.
    const game::LaunchData data = CalculateLaunchData(from, target, 2.0f, kGravity);
    ASSERT_TRUE(std::isfinite(data.TimeToTarget));
    ASSERT_TRUE(std::isfinite(data.InitialVelocity.x) && std::isfinite(data.InitialVelocity.y));
    EXPECT_TRUE(VecNear(Flight(from, data.InitialVelocity, data.TimeToTarget), target, 1e-3f));
    EXPECT_NEAR(GetHeightByFinalVelocity(0.0f, data.InitialVelocity.y, 0.0f, kGravity), 6.0f, 1e-3f);
}

TEST(KinematicsTest, ThrowWithNoArcAndNoDropTakesNoTime) {
    // With zero flight time, dividing the 5 units of horizontal distance by it would give
    // infinity. The expected result is a zero velocity.
    const game::LaunchData data = CalculateLaunchData({0, 0, 0}, {5, 0, 0}, 0.0f, kGravity);
    EXPECT_EQ(data.TimeToTarget, 0.0f);
    EXPECT_TRUE(VecNear(data.InitialVelocity, glm::vec3(0.0f)));
}

TEST(KinematicsTest, GetPositionsSamplesTheFlightEvenlyInTime) {
    const glm::vec3 from(1, 2, 3);
    const glm::vec3 force(2, 10, 0);
    const auto points = GetPositions(from, force, 4, 2.0f, -10.0f);
    ASSERT_EQ(points.size(), 4u);
    // s = 0, 0.5, 1, 1.5: the last point stops one step short of `time`.
    EXPECT_TRUE(VecNear(points[0], from));
    // At s = 0.5: x is 1 + 2 * 0.5, and y is 2 + 10 * 0.5 minus 0.5 * 10 * 0.25.
    EXPECT_TRUE(VecNear(points[1], {2.0f, 2.0f + 5.0f - 1.25f, 3.0f}));
    EXPECT_TRUE(VecNear(points[2], {3.0f, 2.0f + 10.0f - 5.0f, 3.0f}));
    EXPECT_TRUE(VecNear(points[3], {4.0f, 2.0f + 15.0f - 11.25f, 3.0f}));
    EXPECT_TRUE(GetPositions(from, force, 0, 2.0f, -10.0f).empty());
    EXPECT_TRUE(GetPositions(from, force, -3, 2.0f, -10.0f).empty());
}

TEST(KinematicsTest, TimeAndHeightByFinalVelocity) {
    EXPECT_FLOAT_EQ(GetTimeByFinalVelocity(10.0f, 0.0f, -10.0f), 1.0f);
    // Elapsed time is the change in velocity over gravity: (-10 - 10) / -10 = 2, the way up and
    // back down.
    EXPECT_FLOAT_EQ(GetTimeByFinalVelocity(10.0f, -10.0f, -10.0f), 2.0f);
    // Height gained is (final² - initial²) / (2 * gravity): (0 - 100) / -20 = 5.
    EXPECT_FLOAT_EQ(GetHeightByFinalVelocity(0.0f, 10.0f, 0.0f, -10.0f), 5.0f);
    EXPECT_FLOAT_EQ(GetHeightByFinalVelocity(3.0f, 10.0f, 0.0f, -10.0f), 8.0f);
    // Back down to the start height at the same speed.
    EXPECT_FLOAT_EQ(GetHeightByFinalVelocity(3.0f, 10.0f, -10.0f, -10.0f), 3.0f);
}

}  // namespace

/*
 * Sends a follower along a path asset and checks its distance, facing, end of run and callback.
 * The fixture lays a straight path 10 units long and loads it into the follower, which stands
 * still until MoveFromClosestPathPoint gives it a starting place and activates it. Each run is
 * then stepped through time, and later runs on the same follower show what carries over from one
 * to the next.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/PathFollower.h"

namespace {

using mover_test::Near;

class PathFollowerTest : public mover_test::MoverFixture {
protected:
    PathFollowerTest() {
        path = MakePath();
        follower = MakeMover().AddComponent<game::PathFollower>();
        follower->speed = 5.0f;
        follower->LoadPath(path);
    }
    glm::vec3 Position() const { return follower->GetTransform().Position(); }

    game::CurvePath* path = nullptr;
    game::PathFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, RidesFromTheClosestPointAtItsSpeedFacingAlongThePath) {
    Step(5);
    EXPECT_EQ(Position(), glm::vec3(0.0f)) << "inactive until told where to start";

    follower->MoveFromClosestPathPoint({2, 3, 0});
    EXPECT_TRUE(follower->isActive);
    // The point of the path closest to (2, 3, 0) is (2, 0, 0), which is 2 units along.
    EXPECT_NEAR(follower->DistanceTravelled(), 2.0f, 0.02f);
    StepSeconds(0.5);
    // 2 units plus 5 units per second for 0.5 s gives 4.5.
    EXPECT_NEAR(follower->DistanceTravelled(), 4.5f, 0.05f);
    EXPECT_TRUE(Near(Position(), {4.5f, 0, 0}, 0.05f));
    EXPECT_TRUE(Near(follower->GetTransform().Forward(), {1, 0, 0}, 1e-3f));
}

TEST_F(PathFollowerTest, StopsJustShortOfTheEndAndCallsBackOnceForItsOwnRunOnly) {
    int first = 0;
    int second = 0;
    follower->SetFinishedCallback([&] { ++first; });
    follower->MoveFromClosestPathPoint({0, 0, 0});
    // Three seconds at speed 5 would cover 15 units of a 10-unit path, so the run surely reaches
    // its end.
    StepSeconds(3.0);

    EXPECT_EQ(first, 1);
    EXPECT_FALSE(follower->isActive);
    // The follower is held EndMargin short of the full length, where a looping path could
    // otherwise read as its start.
    EXPECT_FLOAT_EQ(follower->DistanceTravelled(), path->Length() - game::PathFollower::EndMargin);
    EXPECT_TRUE(Near(Position(), {9.99f, 0, 0}, 0.01f)) << "not looped back to the start";

    // A later run without a callback of its own calls nothing.
    follower->MoveFromClosestPathPoint({8, 0, 0});
    // From 8 the end is 2 units away, 0.4 s at speed 5.
    StepSeconds(1.0);
    EXPECT_EQ(first, 1);

    // Set after the run ended: waits for the next run.
    follower->SetFinishedCallback([&] { ++second; });
    // The follower is idle, so this second shows that setting a callback does not fire it.
    StepSeconds(1.0);
    EXPECT_EQ(second, 0);
    follower->MoveFromClosestPathPoint({8, 0, 0});
    StepSeconds(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PathFollowerTest, FrozenAxesOfThePathRotationAreZero) {
    // Climbing at 45 degrees while heading +X: both a tilt and a pan to freeze.
    Lay({{0, 0, 0}, {5, 5, 0}, {10, 10, 0}});
    const glm::vec3 pathEuler = engine::Transform::ToEuler(path->GetRotationAtDistance(3.0f));
    // Both angles must be clearly non-zero, or freezing them would change nothing and the cases
    // would pass for no reason.
    ASSERT_GT(std::abs(pathEuler.x), 10.0f);
    ASSERT_GT(std::abs(pathEuler.y), 10.0f);

    struct Case {
        game::FreezeAxes frozen;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{false, false, false}, pathEuler},
        {{true, false, false}, {0, pathEuler.y, pathEuler.z}},
        {{false, true, false}, {pathEuler.x, 0, pathEuler.z}},
        {{true, true, true}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        follower->freezeRotation = c.frozen;
        // With no speed the follower stays at distance 3, so its rotation can be compared with the
        // one read from the path there.
        follower->speed = 0.0f;
        follower->MoveFromClosestPathPoint(path->GetPointAtDistance(3.0f));
        Step();
        const glm::quat expected = engine::Transform::Euler(c.expected);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared: 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(follower->GetTransform().Rotation(), expected)), 1.0f, 1e-4f)
            << "frozen " << c.frozen.x << c.frozen.y << c.frozen.z;
    }
}

TEST_F(PathFollowerTest, ADestroyedPathReadsAsAbsentAndTheFollowerStandsStill) {
    follower->MoveFromClosestPathPoint({3, 0, 0});
    Step(3);
    const glm::vec3 before = Position();
    path->Object().Destroy();
    // Still active, the follower would have moved on during these frames if it had kept using the
    // destroyed path.
    Step(10);
    EXPECT_EQ(follower->Path(), nullptr);
    EXPECT_EQ(Position(), before);
}

}  // namespace

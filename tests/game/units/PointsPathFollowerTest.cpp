/*
 * Walks a follower through a list of points in physics steps and checks its order, turning,
 * callback and stopping. The fixture loads an empty array into the follower; tests add points,
 * call Activate and advance by whole physics steps. Frames are as long as one physics step, so the
 * distance covered can be worked out from the number of steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MoverTestSupport.h"
#include "game/units/PointsPathFollower.h"

namespace {

using mover_test::Near;

// Steps of exactly one physics step each: speed 2 is 0.04 units and 7.2 degrees of turn per step.
constexpr float PhysicsStep = 0.02f;

class PointsPathFollowerTest : public mover_test::MoverFixture {
protected:
    PointsPathFollowerTest() {
        points = scene().CreateObject("Points").AddComponent<game::PointsArray>();
        follower = MakeMover().AddComponent<game::PointsPathFollower>();
        follower->speed = 2.0f;
        follower->LoadPoints(points);
    }
    void AddPoint(const glm::vec3& position) {
        engine::SceneObject& point = scene().CreateObject("Point", &points->GetTransform());
        // Sets the world position, so coordinates in the tests hold whatever parent the point has.
        point.GetTransform().SetPosition(position);
        points->points.emplace_back(&point.GetTransform());
    }
    void PhysicsSteps(int steps) { Step(steps, PhysicsStep); }
    glm::vec3 Position() const { return follower->GetTransform().Position(); }

    game::PointsArray* points = nullptr;
    game::PointsPathFollower* follower = nullptr;
    int calls = 0;
};

TEST_F(PointsPathFollowerTest, WalksThePointsInOrderTurningTowardsEachAndCallsBackAfterTheLast) {
    AddPoint({0, 0, 4});
    AddPoint({4, 0, 4});
    follower->Activate([this] { ++calls; });

    // 150 steps of 0.04 are 6 units: 4 to the first point and 2 along the second leg, which ends
    // at (2, 0, 4).
    PhysicsSteps(150);
    EXPECT_EQ(follower->PointIndex(), 1);
    EXPECT_TRUE(Near(Position(), {2, 0, 4}, 0.05f));
    EXPECT_TRUE(Near(follower->GetTransform().Forward(), {1, 0, 0}, 1e-3f)) << "turned to the second point";
    EXPECT_FALSE(follower->IsFinished());

    // 2 units remain and 60 steps allow 2.4, so the walk ends exactly on the last point.
    PhysicsSteps(60);
    EXPECT_EQ(Position(), glm::vec3(4, 0, 4));
    EXPECT_TRUE(follower->IsFinished());
    EXPECT_FALSE(follower->IsActive());
    EXPECT_EQ(calls, 1);
    PhysicsSteps(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(PointsPathFollowerTest, TurnsAtMostAFullTurnPerSecond) {
    AddPoint({0, 0, -4});  // straight behind
    follower->Activate();
    PhysicsSteps(1);
    // The mover started out facing +Z, so the angle to that axis is the turn made in one step.
    const float turned = glm::degrees(std::acos(glm::dot(follower->GetTransform().Forward(), {0, 0, 1})));
    EXPECT_NEAR(turned, game::PointsPathFollower::TurnSpeed * PhysicsStep, 0.05f);
    // It moves straight at the point from the first step, although it still faces almost the other
    // way.
    EXPECT_TRUE(Near(Position(), {0, 0, -0.04f}, 1e-4f));
}

TEST_F(PointsPathFollowerTest, ReEnabledWithAutoActivateItStartsOverWithoutTheOldCallback) {
    AddPoint({0, 0, 1});
    follower->autoActivate = true;
    follower->Activate([this] { ++calls; });
    // 40 steps allow 1.6 units for a leg of 1, so the first walk is over and its callback used.
    PhysicsSteps(40);
    ASSERT_EQ(calls, 1);

    follower->GetTransform().SetPosition({0, 0, -1});
    // Switching the object off and on is what triggers autoActivate again.
    follower->Object().SetActive(false);
    follower->Object().SetActive(true);
    EXPECT_TRUE(follower->IsActive());
    EXPECT_EQ(follower->PointIndex(), 0);
    // From z = -1 the point is 2 units away, and 60 steps allow 2.4.
    PhysicsSteps(60);
    EXPECT_TRUE(follower->IsFinished());
    EXPECT_EQ(calls, 1);
}

TEST_F(PointsPathFollowerTest, KnowsWhetherItHasPointsAndHowLongTheWayToTheFirstTakes) {
    EXPECT_FALSE(follower->HasPoints());
    EXPECT_EQ(follower->TimeToStartPoint(), 0.0f);
    AddPoint({0, 3, 4});
    EXPECT_TRUE(follower->HasPoints());
    // (0, 3, 4) is 5 units from the follower, which takes 2.5 s at speed 2. Without points the
    // time is 0.
    EXPECT_FLOAT_EQ(follower->TimeToStartPoint(), 2.5f);
    follower->LoadPoints(nullptr);
    EXPECT_FALSE(follower->HasPoints());
}

TEST_F(PointsPathFollowerTest, DeactivatedMidWayItStopsAndIsNotFinished) {
    AddPoint({0, 0, 4});
    follower->Activate([this] { ++calls; });
    PhysicsSteps(20);
    follower->Deactivate();
    const glm::vec3 stopped = Position();
    // 200 steps would cover 8 units, far more than the 3.2 left, so standing still means it really
    // stopped.
    PhysicsSteps(200);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FALSE(follower->IsFinished());
    EXPECT_EQ(calls, 0);
}

}  // namespace

/*
 * Measures a path of waypoints and then lets a virtual camera ride it. Positions on a path run
 * from 0 to 1 by length, and points come back in world space although the waypoints are stored
 * relative to the path's object. The camera tests set a path position or a follow target, step a
 * frame, and compare where the main camera ends up.
 */
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "engine/camera/DollyPath.h"

namespace {

using engine::DollyPath;

constexpr float Eps = 1e-4f;

class TrackedDollyTest : public testing_support::CameraRigFixture {
protected:
    // The scene owns the object, so the returned reference is good for as long as that object
    // lives. Both legs are 10 long, which puts the corner at position 0.5 on the straight path.
    DollyPath& MakePath(bool smooth, const glm::vec3& origin = glm::vec3(0.0f)) {
        engine::SceneObject& object = scene().CreateObject("Track");
        object.GetTransform().SetPosition(origin);
        auto* path = object.AddComponent<DollyPath>();
        path->smooth = smooth;
        // An L: 10 along +X, then 10 along +Z.
        path->SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        return *path;
    }
};

TEST_F(TrackedDollyTest, StraightSegmentsAreMeasuredByLengthInWorldSpace) {
    const DollyPath& path = MakePath(false, {0, 0, 100});
    EXPECT_NEAR(path.Length(), 20.0f, Eps);
    struct Case {
        float position;
        glm::vec3 expected;
    };
    // Position 0.25 of a length of 20 is 5 units along the first leg; 0.75 is 5 units along the
    // second. Past 1 the point stays at the end.
    for (const Case& c : {Case{0.0f, {0, 0, 100}}, Case{0.25f, {5, 0, 100}}, Case{0.5f, {10, 0, 100}},
                          Case{0.75f, {10, 0, 105}}, Case{1.0f, {10, 0, 110}}, Case{1.5f, {10, 0, 110}}}) {
        EXPECT_NEAR(glm::distance(path.PointAt(c.position), c.expected), 0.0f, Eps) << c.position;
    }
    EXPECT_NEAR(glm::distance(path.TangentAt(0.25f), glm::vec3(1, 0, 0)), 0.0f, Eps);
    // The nearest point is (10, 0, 105), 15 units along a path of 20.
    EXPECT_NEAR(path.ClosestPosition({12, 3, 105}), 0.75f, Eps);
}

TEST_F(TrackedDollyTest, WorldWaypointsAreStoredInThePathsOwnSpace) {
    DollyPath& path = MakePath(false, {0, 0, 100});
    // The object is moved and turned before the waypoints are given, because the conversion to its
    // own space depends on its transform at that moment.
    path.GetTransform().SetRotation(engine::Transform::Euler({0, 90, 0}));
    path.SetWorldWaypoints({{1, 2, 3}, {1, 2, 13}});
    EXPECT_NEAR(glm::distance(path.PointAt(0.0f), glm::vec3(1, 2, 3)), 0.0f, Eps);
    EXPECT_NEAR(glm::distance(path.PointAt(1.0f), glm::vec3(1, 2, 13)), 0.0f, Eps);
    EXPECT_NEAR(path.Length(), 10.0f, Eps);
}

TEST_F(TrackedDollyTest, ASmoothPathPassesThroughItsWaypoints) {
    const DollyPath& path = MakePath(true);
    EXPECT_GT(path.Length(), 20.0f);  // it bows out round the corner
    EXPECT_NEAR(glm::distance(path.PointAt(0.0f), glm::vec3(0, 0, 0)), 0.0f, Eps);
    EXPECT_NEAR(glm::distance(path.PointAt(1.0f), glm::vec3(10, 0, 10)), 0.0f, Eps);
    // The L is symmetric about its corner, so half the length lands on the corner waypoint.
    EXPECT_NEAR(glm::distance(path.PointAt(0.5f), glm::vec3(10, 0, 0)), 0.0f, 0.02f);
    // The straight leg has z = 0 here; the smooth curve swings to the outside of the corner, into
    // negative z.
    EXPECT_LT(path.PointAt(0.25f).z, -0.1f);
}

TEST_F(TrackedDollyTest, TheCameraRidesAtItsPathPositionAndLooksAtItsTarget) {
    DollyPath& path = MakePath(false);
    engine::SceneObject& target = scene().CreateObject("Target");
    target.GetTransform().SetPosition({0, 0, 10});
    // Starts far from the path, so the positions checked below can only come from the dolly.
    engine::VirtualCamera& rider = MakeCamera("Rider", 10, {50, 50, 50});
    rider.body = engine::BodyStage::TrackedDolly;
    rider.aim = engine::AimStage::LookAt;
    rider.dolly.path = &path;
    rider.lookAt = &target.GetTransform();
    engine::TrackedDolly* dolly = rider.Dolly();
    ASSERT_NE(dolly, nullptr);

    for (auto [position, expected] :
         {std::pair{0.0f, glm::vec3(0, 0, 0)}, std::pair{0.5f, glm::vec3(10, 0, 0)},
          std::pair{1.0f, glm::vec3(10, 0, 10)}}) {
        dolly->pathPosition = position;
        Step();
        EXPECT_NEAR(glm::distance(MainPosition(), expected), 0.0f, Eps) << position;
        EXPECT_NEAR(glm::distance(rider.GetTransform().Position(), expected), 0.0f, Eps);
        // None of the three positions coincides with the target, so the vector has a length to
        // normalize.
        const glm::vec3 toTarget = glm::normalize(glm::vec3(0, 0, 10) - expected);
        EXPECT_NEAR(glm::distance(camera->GetTransform().Forward(), toTarget), 0.0f, 1e-3f) << position;
    }

    // The offset is in the path's frame: along the first leg, x is to the right of +X travel, i.e. -Z.
    dolly->pathPosition = 0.25f;
    dolly->pathOffset = {1, 2, 0};
    Step();
    // The point at 0.25 is (5, 0, 0); 1 to the right takes z to -1 and 2 up takes y to 2.
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(5, 2, -1)), 0.0f, 1e-3f);
}

TEST_F(TrackedDollyTest, AutoDollyTracksTheFollowTargetAndAnEmptyPathLeavesTheCameraWhereItStands) {
    DollyPath& path = MakePath(false);
    engine::SceneObject& runner = scene().CreateObject("Runner");
    runner.GetTransform().SetPosition({4, 0, 3});
    engine::VirtualCamera& rider = MakeCamera("Rider", 10, {-3, 1, -3});
    rider.body = engine::BodyStage::TrackedDolly;
    rider.dolly.path = &path;
    rider.dolly.autoDolly = true;
    rider.follow = &runner.GetTransform();
    Step();
    // The first leg is 3 away from the runner and the second 6, so the nearest point is (4, 0, 0),
    // and 4 / 20 = 0.2.
    EXPECT_NEAR(rider.dolly.pathPosition, 0.2f, Eps);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(4, 0, 0)), 0.0f, Eps);

    rider.dolly.autoDolly = false;
    path.SetWaypoints({});
    // The previous step left the rider on the path at (4, 0, 0). It is moved off again so that
    // staying put can be told from being placed by the dolly.
    rider.GetTransform().SetPosition({-3, 1, -3});
    Step();
    EXPECT_FLOAT_EQ(path.Length(), 0.0f);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(-3, 1, -3)), 0.0f, Eps);
}

}  // namespace

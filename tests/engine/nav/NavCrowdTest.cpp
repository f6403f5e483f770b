// The crowd: agents walking the navmesh and obstacles they steer around.
#include <algorithm>
#include <cmath>

#include "NavFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace {

class NavMeshAgentTest : public nav_test::NavFixture {};

TEST_F(NavMeshAgentTest, ReachesItsDestinationAndItsTransformFollows) {
    ASSERT_TRUE(Build());
    // The agent starts about 26.9 m from its goal (20 m along x, 18 m along z), so after the first
    // 30 frames it must be moving and still have more than 10 m left.
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.0f, -10.0f), 0.5f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    const glm::vec3 destination(10.0f, 0.0f, 8.0f);
    ASSERT_TRUE(agent.SetDestination(destination));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_EQ(agent.Destination(), destination);

    Step(30);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_GT(agent.RemainingDistance(), 10.0f);
    EXPECT_GT(glm::length(agent.Velocity()), 1.0f);
    // Faces where it walks: both +x and +z.
    const glm::vec3 forward = agent.GetTransform().Forward();
    // The straight direction is (20, 18) / 26.9, roughly 0.74 in x and 0.67 in z, so 0.3 on both
    // axes leaves room for a turn still in progress while ruling out a wrong heading.
    EXPECT_GT(forward.x, 0.3f);
    EXPECT_GT(forward.z, 0.3f);

    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
    EXPECT_LT(agent.RemainingDistance(), agent.stoppingDistance);
    // Looser than the 0.5 m stopping distance, because the helper returns on the first frame under
    // that distance, while the agent may still be rolling.
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), destination), 1.0f);
    // It brakes and stays there.
    Step(120);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    EXPECT_LT(agent.RemainingDistance(), agent.stoppingDistance);
}

// A target that moves a little every frame (a boss after a running victim) keeps the path the agent
// walks: the agent is never left waiting for a new one, and it still ends where the target stopped.
TEST_F(NavMeshAgentTest, ADestinationThatCreepsKeepsThePathAndIsReached) {
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.0f, -10.0f), 0.5f);
    glm::vec3 destination(8.0f, 0.0f, 6.0f);
    ASSERT_TRUE(agent.SetDestination(destination));
    Step(30);
    // The first path has to be settled before the target starts creeping, otherwise a pending path
    // inside the loop could simply be the first request.
    ASSERT_FALSE(agent.PathPending());
    for (int i = 0; i < 60; ++i) {
        // Sixty frames of 0.03 m move the target 1.8 m in all, from z = 6 to z = 7.8.
        destination.z += 0.03f;
        ASSERT_TRUE(agent.SetDestination(destination));
        EXPECT_FALSE(agent.PathPending()) << "frame " << i;
        // Arrival is decided by comparing this distance with stoppingDistance, so it has to stay a
        // usable number on the very frame the destination changes.
        EXPECT_TRUE(std::isfinite(agent.RemainingDistance())) << "frame " << i;
        Step();
    }
    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
    // The target's first position is 1.8 m from its last one, so an agent that finished the old
    // path without following the changes would fail this bound.
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), destination), 1.0f);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshIsRefusedAndTheAgentStays) {
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(0.0f, 0.0f, 0.0f));
    const glm::vec3 start = agent.GetTransform().Position();
    // The ground ends at 20 on both axes, which puts this point 80 m past the edge in x and in z.
    EXPECT_FALSE(agent.SetDestination(glm::vec3(100.0f, 0.0f, 100.0f)));
    EXPECT_TRUE(world.GetLog().HasCaptured("off the navmesh"));
    Step(60);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), start), 0.01f);
    EXPECT_FALSE(agent.PathPending());
    // A refused destination is not kept, so the agent does not set off for it later.
    EXPECT_FALSE(agent.HasDestination());
}

TEST_F(NavMeshAgentTest, StoppingBrakesAndResumingWalksOn) {
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.0f, 0.0f));
    agent.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f));
    Step(30);
    agent.SetStopped(true);
    // Stopping is a braking phase and not an instant halt, so the speed is read only after 90
    // frames.
    Step(90);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    const float stoppedAt = agent.GetTransform().Position().x;
    // Shows the agent was halted on its way to x = 10 and had not arrived already; without this
    // the resumed walk below would prove nothing.
    EXPECT_LT(stoppedAt, 5.0f);
    // No new SetDestination call follows: the destination has to survive the stop.
    agent.SetStopped(false);
    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.0f, 1.0f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheMeshAndRefusesPointsFarFromIt) {
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(0.0f));
    agent.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f));
    // The point is 0.8 m above the ground, and the agent has to land on the mesh below it, at
    // height 0.
    EXPECT_TRUE(agent.Warp(glm::vec3(-5.0f, 0.8f, 5.0f)));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), glm::vec3(-5.0f, 0.0f, 5.0f)), 0.2f);
    EXPECT_FALSE(agent.HasDestination());
    // Without a destination the distance is exactly zero, which the arrival check in
    // WalkUntilArrived also counts as arrived. Code that must tell the two apart has to ask
    // HasDestination.
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);

    EXPECT_FALSE(agent.Warp(glm::vec3(0.0f, 0.0f, 80.0f)));
    EXPECT_TRUE(world.GetLog().HasCaptured("cannot be warped"));
    Step(10);
    // A refused warp changes nothing: the agent is still where the earlier, accepted warp put it.
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), glm::vec3(-5.0f, 0.0f, 5.0f)), 0.2f);
}

TEST_F(NavMeshAgentTest, DisablingTakesItOutOfTheCrowdAndEnablingPutsItBack) {
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.0f, 0.0f));
    agent.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f));
    Step(20);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    const glm::vec3 frozen = agent.GetTransform().Position();
    Step(30);
    // Exact equality is intended, since a disabled agent's transform must not be written at all,
    // not even with a tiny correction.
    EXPECT_EQ(agent.GetTransform().Position(), frozen);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The destination given before disabling is still in force, as nothing sets it again.
    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
}

TEST_F(NavMeshAgentTest, AnAgentWaitingForTheMeshIsPlacedWhenItIsBuilt) {
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.3f, 0.0f));
    EXPECT_FALSE(agent.IsOnNavMesh());
    // With no mesh the point cannot be checked, so the request is accepted and stays pending,
    // unlike a point off an existing mesh, which is refused at once.
    EXPECT_TRUE(agent.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(agent.PathPending());
    Step(5);  // no mesh: nothing moves, nothing breaks
    ASSERT_TRUE(Build());
    // No frame is stepped after the build, so the build itself has to place the waiting agent.
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
}

TEST_F(NavMeshAgentTest, AnAgentKeptOutOfTheBossAreaCannotCrossIt) {
    // The strip covers x from -2 to 2 and is 60 m long on a 40 m ground, so there is no way round
    // its ends.
    AddArea("Boss", glm::vec3(0.0f), glm::vec3(4.0f, 4.0f, 60.0f));
    ASSERT_TRUE(Build());
    auto& agent = AddAgent(glm::vec3(-10.0f, 0.0f, 0.0f));
    agent.areaMask = nav().AreaMask("Walkable");
    agent.SetDestination(glm::vec3(10.0f, 0.0f, 0.0f));
    // A fixed time is used instead of WalkUntilArrived because the destination behind the strip
    // cannot be reached under this mask.
    StepSeconds(12.0);
    // The strip begins at x = -2; the half metre of slack allows for the mesh border and the
    // agent's braking.
    EXPECT_LT(agent.GetTransform().Position().x, -1.5f);
}

class NavMeshObstacleTest : public nav_test::NavFixture {
protected:
    // The object gets no position and so stands at the origin, which WalkPast relies on.
    engine::NavMeshObstacle& AddObstacle() {
        auto& object = scene().CreateObject("Obstacle");
        auto* obstacle = object.AddComponent<engine::NavMeshObstacle>();
        obstacle->shape = engine::NavMeshObstacleShape::Cylinder;
        obstacle->radius = 1.0f;
        return *obstacle;
    }
    // Returns the smallest horizontal distance between the agent's centre and the origin. It runs
    // all 720 frames without stopping at arrival, so callers can check the agent's final position
    // right afterwards.
    float WalkPast(engine::NavMeshAgent& agent) {
        float closest = 1e9f;
        for (int i = 0; i < 60 * 12; ++i) {
            Step();
            const glm::vec3 p = agent.GetTransform().Position();
            closest = std::min(closest, std::sqrt(p.x * p.x + p.z * p.z));
        }
        return closest;
    }
};

TEST_F(NavMeshObstacleTest, AgentsSteerAroundAnEnabledObstacleOnly) {
    ASSERT_TRUE(Build());
    auto& obstacle = AddObstacle();
    ASSERT_TRUE(obstacle.IsOnNavMesh());
    // The straight line to the goal passes 0.1 m from the obstacle's centre, so only steering can
    // keep the agent clear of it.
    auto& agent = AddAgent(glm::vec3(-8.0f, 0.0f, 0.1f));
    agent.SetDestination(glm::vec3(8.0f, 0.0f, 0.1f));
    const float aroundIt = WalkPast(agent);
    EXPECT_GT(aroundIt, obstacle.radius + agent.radius * 0.8f);
    EXPECT_NEAR(agent.GetTransform().Position().x, 8.0f, 1.0f);
    // The obstacle itself never moves, however it is pushed.
    EXPECT_LT(glm::length(obstacle.GetTransform().Position()), 1e-4f);

    obstacle.SetEnabled(false);
    EXPECT_FALSE(obstacle.IsOnNavMesh());
    agent.SetDestination(glm::vec3(-8.0f, 0.0f, 0.1f));
    const float throughIt = WalkPast(agent);
    // With the obstacle off, the walk back runs along the straight line again, about 0.1 m from
    // the origin and well inside the 1 m radius it avoided before.
    EXPECT_LT(throughIt, 0.5f);
}

// Everyone leaves the crowd before the current tile goes and joins it again on the next one.
TEST_F(NavMeshObstacleTest, AgentsAndObstaclesLeaveWithTheTileAndJoinTheNextOne) {
    ASSERT_TRUE(Build("a"));
    auto& obstacle = AddObstacle();
    auto& agent = AddAgent(glm::vec3(-8.0f, 0.0f, 0.1f));
    agent.SetDestination(glm::vec3(8.0f, 0.0f, 0.1f));
    Step(20);
    // The agent must really be walking here, or the zero velocity expected after the unload would
    // mean nothing.
    ASSERT_GT(glm::length(agent.Velocity()), 0.5f);

    nav().Meshes().Unload();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(obstacle.IsOnNavMesh());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    const glm::vec3 parked = agent.GetTransform().Position();
    Step(10);
    EXPECT_EQ(agent.GetTransform().Position(), parked) << "nothing moves it off the crowd";

    for (const char* key : {"b", "a"}) {  // a bake, then a swap back to the cached tile
        SCOPED_TRACE(key);
        ASSERT_TRUE(Build(key));
        // Checked straight after each build, with no frame between, because joining the new tile
        // is part of the build. The second pass replaces "b" while it is still current, without an
        // explicit unload.
        EXPECT_TRUE(agent.IsOnNavMesh());
        EXPECT_TRUE(obstacle.IsOnNavMesh());
    }
    // It walks on to its destination, still around the obstacle.
    EXPECT_GT(WalkPast(agent), obstacle.radius + agent.radius * 0.8f);
    // The destination was set once, before the unload, and has to outlast both tile changes.
    EXPECT_NEAR(agent.GetTransform().Position().x, 8.0f, 1.0f);
}

}  // namespace

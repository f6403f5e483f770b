/*
 * Checks how navmeshes are baked, cached and swapped as levels come and go. A level is built under
 * a key; a key already in the cache reuses its mesh, and the bake count shows which of the two
 * happened. Further tests cover surfaces that build when a level template is copied, broken
 * triangles that are dropped before baking, and levels that give no mesh at all.
 */
#include <limits>
#include <string>
#include <vector>

#include "NavFixture.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

class NavBakeTest : public nav_test::NavFixture {};

TEST_F(NavBakeTest, BuildingTheSameLevelAgainTakesItFromTheCache) {
    ASSERT_TRUE(Build("levels/Level1"));
    EXPECT_EQ(nav().BakeCount(), 1);
    EXPECT_TRUE(nav().IsCached("levels/Level1"));
    // Takes the current mesh away but leaves the cache alone, so the next build of this key brings
    // the mesh back while the count stays at 1.
    nav().Meshes().Unload();
    EXPECT_FALSE(nav().HasNavMesh());

    ASSERT_TRUE(Build("levels/Level1"));
    EXPECT_EQ(nav().BakeCount(), 1);
    EXPECT_TRUE(nav().HasNavMesh());
    EXPECT_EQ(nav().CurrentKey(), "levels/Level1");
    EXPECT_TRUE(nav().SamplePosition(glm::vec3(0.0f, 0.5f, 0.0f), 1.0f).has_value());

    ASSERT_TRUE(Build("levels/Level2"));
    EXPECT_EQ(nav().BakeCount(), 2);
    // After this even a key baked earlier has to be baked again: Level1, Level2 and Level1 once
    // more make three.
    nav().Meshes().ClearCache();
    ASSERT_TRUE(Build("levels/Level1"));
    EXPECT_EQ(nav().BakeCount(), 3);
}

TEST_F(NavBakeTest, AgentsOnTheMeshSurviveASwapToAnotherLevel) {
    ASSERT_TRUE(Build("a"));
    auto& agent = AddAgent(glm::vec3(-5.0f, 0.0f, 0.0f));
    agent.SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
    Step(10);
    // Replaces the mesh under an agent that is in the middle of its walk. After the change back to
    // "a" it must still be on a mesh and able to arrive.
    ASSERT_TRUE(Build("b"));
    ASSERT_TRUE(Build("a"));
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(WalkUntilArrived(agent, 20.0));
}

// The content path: a level template with a surface builds its navmesh when copied into the scene.
// Whether the level copy's walker stands on the navmesh (false when the copy has no walker).
bool IsWalkerOnNavMesh(engine::SceneObject& level) {
    engine::Transform* walker = level.GetTransform().Find("Walker");
    auto* agent = walker != nullptr ? walker->Object().GetComponent<engine::NavMeshAgent>() : nullptr;
    return agent != nullptr && agent->IsOnNavMesh();
}

TEST(NavSurfaceTest, CopiesOfALevelTemplateBakeOnce) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto& level = world.Templates().CreateObject("Level7");
    auto* surface = level.AddComponent<engine::NavMeshSurface>();
    // Reaches 15 units either side of the centre, while the ground below reaches 30. The samples
    // further down use this: x = 14 is inside the box, x = 25 is on the ground but outside it.
    surface->size = glm::vec3(30.0f, 10.0f, 30.0f);
    auto& ground = world.Templates().CreateObject("Ground", &level.GetTransform());
    // Half the box's height below zero, which puts its top at y = 0, where the walker stands.
    ground.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::NavSource>()->size = glm::vec3(60.0f, 1.0f, 60.0f);
    auto& walker = world.Templates().CreateObject("Walker", &level.GetTransform());
    walker.GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 3.0f));
    walker.AddComponent<engine::NavMeshAgent>();

    // Has to exist before the first copy is made. The template built above is dormant, so nothing
    // has asked for a bake yet.
    auto& nav = world.Emplace<engine::NavigationService>(world);
    auto& first = world.Instantiate(level);
    EXPECT_EQ(nav.BakeCount(), 1);
    // No key was set on the surface; the name of the level object serves as one.
    EXPECT_EQ(nav.CurrentKey(), "Level7");
    // Only the surface's box is baked, not all of the larger ground.
    EXPECT_TRUE(nav.SamplePosition(glm::vec3(14.0f, 0.0f, 0.0f), 0.5f).has_value());
    EXPECT_FALSE(nav.SamplePosition(glm::vec3(25.0f, 0.0f, 0.0f), 0.5f).has_value());
    EXPECT_TRUE(IsWalkerOnNavMesh(first));

    first.Destroy();
    // Destruction waits for the frame to end, and the current mesh goes with the level. Its cached
    // bake stays, so the second copy does not raise the count.
    world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(nav.HasNavMesh());
    auto& second = world.Instantiate(level);
    EXPECT_EQ(nav.BakeCount(), 1);
    EXPECT_TRUE(nav.HasNavMesh());
    EXPECT_TRUE(IsWalkerOnNavMesh(second));
}

TEST(NavGeometryTest, DegenerateAndMalformedTrianglesAreDroppedAndCounted) {
    engine::NavGeometry geometry;
    const std::vector<glm::vec3> vertices{{0, 0, 0},  {10, 0, 0},
                                          {0, 0, 10}, {5, 0, 0},
                                          {20, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
    const std::vector<int> indices{
        0, 2, 1,  // fine
        0, 3, 1,  // collinear: no area
        0, 0, 2,  // repeated corner
        0, 2, 9,  // index out of range
        0, 2, 5,  // not a number
        1, 2,     // dangling
    };
    geometry.AddTriangles(vertices, indices);
    EXPECT_EQ(geometry.TriangleCount(), 1);
    // Four bad triples plus the dangling pair, which counts as one.
    EXPECT_EQ(geometry.SkippedTriangles(), 5);
    // Had the triple with index 9 been kept, it would point past the six vertices.
    for (int index : geometry.Triangles()) {
        EXPECT_LT(index, geometry.VertexCount());
    }
}

TEST_F(NavBakeTest, DegenerateTrianglesAreReportedAndTheRestBakes) {
    engine::NavGeometry geometry;
    geometry.AddBox(glm::mat4(1.0f), glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
    const std::vector<glm::vec3> sliver{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<int> indices{0, 1, 2};
    geometry.AddTriangles(sliver, indices);
    engine::NavBounds bounds = geometry.Bounds();
    // The bounds fit the box exactly, so their top lies on the floor itself at y = 0. Raising it
    // leaves two units of room above the surface to be walked on.
    bounds.max.y += 2.0f;
    ASSERT_TRUE(nav().Meshes().BuildFromGeometry("slab", geometry, bounds));
    EXPECT_TRUE(world.GetLog().HasCaptured("1 degenerate triangles"));
    EXPECT_TRUE(nav().SamplePosition(glm::vec3(0.0f, 0.2f, 0.0f), 0.5f).has_value());
}

TEST_F(NavBakeTest, ALevelWithNothingWalkableHasNoNavMesh) {
    auto& empty = scene().CreateObject("Empty");
    EXPECT_FALSE(nav().BuildLevel("empty", empty));
    EXPECT_FALSE(nav().HasNavMesh());
    EXPECT_TRUE(world.GetLog().HasCaptured("has no navmesh"));
    // A build that yields no mesh does not count as a bake.
    EXPECT_EQ(nav().BakeCount(), 0);

    // A box with no size is a designer mistake: reported and left out.
    auto& flat = scene().CreateObject("Flat");
    flat.AddComponent<engine::NavSource>()->size = glm::vec3(10.0f, 0.0f, 10.0f);
    EXPECT_FALSE(nav().BuildLevel("flat", flat));
    EXPECT_TRUE(world.GetLog().HasCaptured("size that is not positive"));

    auto& agent = AddAgent(glm::vec3(0.0f));
    // A destination is accepted even with no mesh to walk on; the agent then simply stays where it
    // is.
    EXPECT_TRUE(agent.SetDestination(glm::vec3(3.0f, 0.0f, 0.0f)));
    Step(10);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(0.0f));
}

}  // namespace

// Bakes ahead of need on worker threads: they join the cache between frames, a level built before its
// bake is done takes that bake rather than starting another, and a bake nobody wants any more is dropped.
#include <chrono>
#include <string>
#include <thread>

#include "NavFixture.h"
#include "engine/nav/NavBaker.h"

namespace {

class NavBackgroundBakeTest : public nav_test::NavFixture {};

TEST_F(NavBackgroundBakeTest, ABakeAheadJoinsTheCacheWithoutMakingItsMeshCurrent) {
    ASSERT_TRUE(nav().BakeInBackground("levels/A", level));
    EXPECT_TRUE(nav().IsBaking("levels/A"));
    EXPECT_FALSE(nav().BakeInBackground("levels/A", level)) << "already baking";
    EXPECT_FALSE(nav().BakeInBackground("", level)) << "a mesh without a key could never be found again";
    ASSERT_TRUE(StepUntilBaked());
    EXPECT_TRUE(nav().IsCached("levels/A"));
    EXPECT_FALSE(nav().IsBaking("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 1);
    EXPECT_FALSE(nav().HasNavMesh()) << "baking ahead leaves the current level alone";
    EXPECT_FALSE(nav().BakeInBackground("levels/A", level)) << "already cached";

    ASSERT_TRUE(Build("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 1) << "the level came from the cache";
    EXPECT_TRUE(nav().SamplePosition(glm::vec3(0.0f, 0.5f, 0.0f), 1.0f).has_value());
}

// The same mesh as a bake on the spot, whether the level is built before or after the bake is done.
TEST_F(NavBackgroundBakeTest, BuildingALevelWhoseBakeIsUnderWayTakesThatBake) {
    AddBox("Block", glm::vec3(5.0f, 1.0f, 5.0f), glm::vec3(4.0f, 2.0f, 4.0f));
    AddArea("Boss", glm::vec3(-10.0f, 0.0f, -10.0f), glm::vec3(6.0f, 4.0f, 6.0f));
    ASSERT_TRUE(Build("here"));

    for (const char* key : {"b", "c", "d", "e", "f", "ahead"}) {
        ASSERT_TRUE(nav().BakeInBackground(key, level)) << key;
    }
    // Built at once: "ahead" is the last in the queue, so it is either still queued (and baked here) or
    // running (and waited for); either way it is baked once.
    ASSERT_TRUE(Build("ahead"));
    EXPECT_FALSE(nav().IsBaking("ahead"));
    EXPECT_EQ(nav().CurrentKey(), "ahead");
    // The same mesh as the bake on the spot.
    const engine::NavMeshData* here = nav().Meshes().Find("here");
    const engine::NavMeshData* ahead = nav().Meshes().Find("ahead");
    ASSERT_TRUE(here != nullptr && ahead != nullptr);
    EXPECT_GT(ahead->polygons, 0);
    EXPECT_EQ(ahead->polygons, here->polygons);
    EXPECT_TRUE(ahead->tile == here->tile) << "the same tile, byte for byte";

    ASSERT_TRUE(StepUntilBaked());
    EXPECT_EQ(nav().BakeCount(), 7) << "one bake per key";
    EXPECT_EQ(nav().CurrentKey(), "ahead") << "the other bakes did not take the current level's place";
}

TEST_F(NavBackgroundBakeTest, ABakeAheadThatFailsIsReportedAndNotRetriedByTheBuild) {
    auto& empty = scene().CreateObject("Empty");
    ASSERT_TRUE(nav().BakeInBackground("empty", empty));
    EXPECT_FALSE(nav().BuildLevel("empty", empty));
    EXPECT_FALSE(nav().HasNavMesh());
    EXPECT_TRUE(world.GetLog().HasCaptured("has no navmesh"));
    EXPECT_FALSE(nav().IsCached("empty"));
    EXPECT_EQ(nav().BakeCount(), 0);
    EXPECT_EQ(nav().Meshes().BakesUnderWay(), 0);
}

TEST_F(NavBackgroundBakeTest, ClearingTheCacheDropsTheBakesUnderWay) {
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
        ASSERT_TRUE(nav().BakeInBackground(key, level)) << key;
    }
    nav().Meshes().ClearCache();
    EXPECT_EQ(nav().Meshes().BakesUnderWay(), 0);
    // Whatever was running finishes on its own; none of it comes back into the cache.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Step(3);
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
        EXPECT_FALSE(nav().IsCached(key)) << key;
    }
    EXPECT_EQ(nav().BakeCount(), 0);
    ASSERT_TRUE(Build("a"));
    EXPECT_EQ(nav().BakeCount(), 1);
}

// A world may end while its bakes are queued or running (the game quits from the menu): the workers
// are called off and joined, and nothing they held outlives them (the sanitizer build watches this).
TEST(NavBakeShutdownTest, AWorldEndsWithItsBakesUnderWay) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto& level = world.ActiveScene().CreateObject("Level");
    level.AddComponent<engine::NavSource>()->size = glm::vec3(60.0f, 1.0f, 60.0f);
    auto& nav = world.Emplace<engine::NavigationService>(world);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(nav.BakeInBackground("level" + std::to_string(i), level));
    }
    EXPECT_GT(nav.Meshes().BakesUnderWay(), 0);
}

TEST(NavBakerTest, ABakeCalledOffStopsAndSaysSo) {
    engine::NavGeometry geometry;
    geometry.AddBox(glm::mat4(1.0f), glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
    engine::NavBounds bounds = geometry.Bounds();
    bounds.max.y += 2.0f;
    engine::NavMeshData data;
    std::string error;
    int asked = 0;
    EXPECT_FALSE(engine::BakeNavMesh(geometry, bounds, engine::NavBakeSettings{}, data, error,
                                     [&] { return ++asked == 3; }));
    EXPECT_EQ(error, "the bake was called off");
    EXPECT_TRUE(data.tile.empty());
    EXPECT_EQ(asked, 3) << "asked between steps, and no more once it said stop";

    error.clear();
    EXPECT_TRUE(
        engine::BakeNavMesh(geometry, bounds, engine::NavBakeSettings{}, data, error, [] { return false; }));
    EXPECT_FALSE(data.tile.empty());
}

}  // namespace

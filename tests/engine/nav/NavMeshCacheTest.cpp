// A cached navmesh is reused only while it is what its level would bake: once content has changed under
// the running game, each cached level is checked against its bake input and baked again if that differs.
#include <functional>
#include <string>

#include "NavFixture.h"
#include "engine/core/World.h"
#include "engine/nav/NavSettings.h"

namespace {

class NavMeshCacheTest : public nav_test::NavFixture {
protected:
    // Lower than an agent: the ground it stands on has no headroom (a taller box would leave a walkable
    // room between its bottom and top faces).
    NavMeshCacheTest() { AddBox("Block", glm::vec3(5.0f, 0.75f, 5.0f), glm::vec3(4.0f, 1.5f, 4.0f)); }

    // A point beside the block and one on the ground the block stood on, as the current mesh has them.
    bool BesideIsWalkable() { return nav().SamplePosition(glm::vec3(-5.0f, 0.0f, -5.0f), 0.3f).has_value(); }
    bool UnderBlockIsWalkable() {
        return nav().SamplePosition(glm::vec3(5.0f, 0.0f, 5.0f), 0.3f).has_value();
    }

    engine::SceneObject& Block() { return level.GetTransform().Find("Block")->Object(); }
};

TEST_F(NavMeshCacheTest, AChangedLevelIsBakedAgainOnlyWhenWhatIsBakedDiffers) {
    engine::NavSettings settings;
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool baked;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"an object that is not baked", [&] { scene().CreateObject("Marker", &level.GetTransform()); },
         false},
        {"a float step, as a copy elsewhere in the tree comes out",
         [&] { Block().GetTransform().SetPosition(glm::vec3(5.000001f, 0.75f, 5.0f)); }, false},
        {"the block moved away",
         [&] { Block().GetTransform().SetPosition(glm::vec3(-12.0f, 0.75f, -12.0f)); }, true},
        {"the block back", [&] { Block().GetTransform().SetPosition(glm::vec3(5.0f, 0.75f, 5.0f)); }, true},
        {"a wider agent",
         [&] {
             settings.bake.agentRadius = 0.8f;
             nav().SetSettings(&settings);
         },
         true},
    };
    ASSERT_TRUE(Build("levels/A"));
    ASSERT_TRUE(BesideIsWalkable());
    ASSERT_FALSE(UnderBlockIsWalkable());
    for (const Case& c : cases) {
        const int bakes = nav().BakeCount();
        c.apply();
        nav().Meshes().Unload();
        nav().Meshes().ContentChanged();
        ASSERT_TRUE(Build("levels/A")) << c.change;
        EXPECT_EQ(nav().BakeCount(), bakes + (c.baked ? 1 : 0)) << c.change;
        EXPECT_TRUE(BesideIsWalkable()) << c.change;
        const bool blockAway = Block().GetTransform().Position().x < 0.0f;
        EXPECT_EQ(UnderBlockIsWalkable(), blockAway) << c.change;
        // Checked once per change: the next build takes the mesh on its key again.
        nav().Meshes().Unload();
        ASSERT_TRUE(Build("levels/A"));
        EXPECT_EQ(nav().BakeCount(), bakes + (c.baked ? 1 : 0)) << c.change;
    }
}

TEST_F(NavMeshCacheTest, TheCurrentLevelChangedUnderItIsBakedAgainWhenBuilt) {
    ASSERT_TRUE(Build("levels/A"));
    Block().GetTransform().SetPosition(glm::vec3(-12.0f, 0.75f, -12.0f));
    // Without word of a change, a rebuild costs no bake (and no look at the level).
    ASSERT_TRUE(Build("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 1);
    EXPECT_FALSE(UnderBlockIsWalkable());

    nav().Meshes().ContentChanged();
    ASSERT_TRUE(Build("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 2);
    EXPECT_TRUE(UnderBlockIsWalkable());
}

TEST_F(NavMeshCacheTest, ABakeAheadOfAChangeIsCheckedWhenTheLevelIsBuilt) {
    ASSERT_TRUE(nav().BakeInBackground("levels/A", level));
    ASSERT_TRUE(StepUntilBaked());
    ASSERT_EQ(nav().BakeCount(), 1);

    // Unchanged: a bake ahead is not started again, and the build takes the cached mesh.
    nav().Meshes().ContentChanged();
    EXPECT_FALSE(nav().BakeInBackground("levels/A", level));
    ASSERT_TRUE(Build("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 1);

    // Changed: the bake ahead starts again from the new geometry, and the build takes that bake.
    Block().GetTransform().SetPosition(glm::vec3(-12.0f, 0.75f, -12.0f));
    nav().Meshes().Unload();
    nav().Meshes().ContentChanged();
    EXPECT_TRUE(nav().BakeInBackground("levels/A", level));
    ASSERT_TRUE(Build("levels/A"));
    EXPECT_EQ(nav().BakeCount(), 2);
    EXPECT_TRUE(UnderBlockIsWalkable());
}

TEST_F(NavMeshCacheTest, GeometryHandedInUnderAKnownKeyIsComparedWithWhatWasBaked) {
    engine::NavGeometry slab;
    slab.AddBox(glm::mat4(1.0f), glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
    engine::NavBounds bounds = slab.Bounds();
    bounds.max.y += 2.0f;
    ASSERT_TRUE(nav().Meshes().BuildFromGeometry("slab", slab, bounds));
    ASSERT_TRUE(nav().Meshes().BuildFromGeometry("slab", slab, bounds));
    EXPECT_EQ(nav().BakeCount(), 1);

    engine::NavGeometry wider;
    wider.AddBox(glm::mat4(1.0f), glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(30.0f, 1.0f, 30.0f));
    engine::NavBounds widerBounds = wider.Bounds();
    widerBounds.max.y += 2.0f;
    ASSERT_TRUE(nav().Meshes().BuildFromGeometry("slab", wider, widerBounds));
    EXPECT_EQ(nav().BakeCount(), 2);
    EXPECT_TRUE(nav().SamplePosition(glm::vec3(13.0f, 0.0f, 0.0f), 0.3f).has_value());
}

}  // namespace

/*
 * Bakes levels that hold physics colliders and no NavSource, and reads the outcome from the paths.
 * A path across the level has two corners when nothing is in the way and more when it has to bend,
 * so the corner count tells whether a collider was baked. The last test reaches the same bake
 * through a surface on a template, with no call to BuildLevel.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"

namespace {

// A level built from physics colliders alone: the ground and walls the player sees are what agents walk.
class StaticColliderBakeTest : public testing_support::WorldFixture {
protected:
    StaticColliderBakeTest() : level(scene().CreateObject("Level")) {
        AddCollider("Ground", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
    }

    // Returns the collider so that a case can turn it into a trigger or give it a body before the
    // level is built.
    engine::BoxCollider& AddCollider(const char* name, const glm::vec3& position, const glm::vec3& size) {
        auto& object = scene().CreateObject(name, &level.GetTransform());
        object.GetTransform().SetPosition(position);
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->size = size;
        return *box;
    }

    // Corners of the path across the level, past where the wall stands.
    std::size_t CornersAcross() {
        engine::NavigationService& nav = world.Get<engine::NavigationService>();
        // The level is built within the call, so a wall must be fully set up beforehand.
        EXPECT_TRUE(nav.BuildLevel("", level));
        const engine::NavPath path = nav.CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f});
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
        return path.corners.size();
    }

    engine::SceneObject& level;
};

TEST_F(StaticColliderBakeTest, StaticCollidersAreBakedAndMovingOrTriggerOnesAreNot) {
    // The same wall is used three times, changed in one respect each, so a different corner count
    // can be put down to that change.
    const struct {
        const char* name;
        bool trigger;
        bool onABody;
        bool blocks;
    } cases[] = {
        {"a static wall", false, false, true},
        {"a trigger volume", true, false, false},
        {"a box on a body", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall covers z from -6 to 6 on ground reaching 15 m either way: it blocks the
        // straight line at z = 0 but leaves room at both ends.
        engine::BoxCollider& wall = AddCollider("Wall", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 12.0f});
        wall.isTrigger = c.trigger;
        if (c.onABody) {
            // Even a kinematic body, which physics forces do not move, keeps its collider out of
            // the bake.
            wall.Object().AddComponent<engine::Rigidbody>()->isKinematic = true;
        }
        const std::size_t corners = CornersAcross();
        if (c.blocks) {
            EXPECT_GE(corners, 3u) << "the path bends round the wall";
        } else {
            EXPECT_EQ(corners, 2u) << "the path runs straight through";
        }
        wall.Object().Destroy();
        // A step is run after the destroy so that this wall is gone before the next case adds its
        // own.
        Step();
    }
}

TEST_F(StaticColliderBakeTest, ALevelCopiedFromATemplateBakesItsCollidersOnEnable) {
    // The template lives in the dormant store, as content templates do; its copy runs the hooks.
    engine::SceneObject& original = world.Templates().CreateObject("Yard");
    auto* surface = original.AddComponent<engine::NavMeshSurface>();
    surface->size = {30.0f, 10.0f, 30.0f};
    // A key set on the surface is used in place of the object's name, "Yard".
    surface->levelKey = "levels/Yard";
    engine::SceneObject& ground = world.Templates().CreateObject("Ground", &original.GetTransform());
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>()->size = {30.0f, 1.0f, 30.0f};

    // The copy alone triggers the bake; the mesh is there as soon as the call returns, with no
    // step between.
    world.Instantiate(original);
    engine::NavigationService& nav = world.Get<engine::NavigationService>();
    EXPECT_TRUE(nav.HasNavMesh());
    EXPECT_EQ(nav.CurrentKey(), "levels/Yard");
    EXPECT_TRUE(nav.SamplePosition({2.0f, 0.3f, 2.0f}, 1.0f).has_value());
}

}  // namespace

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

// The sync brings in only what moved or changed since the last one; these are the changes it must not
// miss.
class PhysicsSync : public testing_support::PhysicsFixture {
protected:
    // Where a ray straight down from high above `x, z` first meets something, or a value far below.
    float HitHeight(float x, float z) {
        engine::RaycastHit hit;
        if (!physics().Raycast(engine::Ray{{x, 50, z}, {0, -1, 0}}, hit)) {
            return -1000.0f;
        }
        return hit.point.y;
    }
};

TEST_F(PhysicsSync, AStaticColliderFollowsEveryMoveOfItsParent) {
    engine::SceneObject& holder = scene().CreateObject("Holder");
    auto& block = Box("Block", {0, 0, 0}, {1, 1, 1});
    block.GetTransform().SetParent(&holder.GetTransform());
    Step();
    // (A box's surface lies its collision margin out.)
    constexpr float Margin = 0.02f;
    ASSERT_NEAR(HitHeight(0, 0), 0.5f, Margin);

    // Moves of the parent alone, twice over before anything reads the child, with and without a step.
    struct Move {
        glm::vec3 to;
        bool step;
    };
    const Move moves[] = {{{0, 2, 0}, true}, {{5, 1, 0}, false}, {{5, 3, 0}, true}, {{0, 0, 0}, false}};
    for (const Move& move : moves) {
        holder.GetTransform().SetPosition(move.to + glm::vec3(0, 7, 0));
        holder.GetTransform().SetPosition(move.to);
        if (move.step) {
            Step(1, 0.02f);
        } else {
            physics().SyncTransforms();
        }
        EXPECT_NEAR(HitHeight(move.to.x, move.to.z), move.to.y + 0.5f, Margin)
            << move.to.x << "," << move.to.y;
    }
}

TEST_F(PhysicsSync, AColliderEnabledAgainTakesTheScaleItsObjectGotMeanwhile) {
    // Two colliders on one object: the one that stays enabled is synced with the new scale while the
    // other is away.
    auto& sphere = Sphere("Ball", {0, 0, 0}, 0.5f);
    auto* core = sphere.Object().AddComponent<engine::BoxCollider>();
    core->size = {0.1f, 0.1f, 0.1f};
    Step();
    ASSERT_NEAR(HitHeight(0, 0), 0.5f, 1e-3f);

    sphere.SetEnabled(false);
    sphere.GetTransform().SetLocalScale({2, 2, 2});
    Step(1, 0.02f);
    EXPECT_NEAR(HitHeight(0, 0), 0.1f, 0.02f) << "only the scaled core is left";

    sphere.SetEnabled(true);
    Step(1, 0.02f);
    EXPECT_NEAR(HitHeight(0, 0), 1.0f, 1e-3f);
}

TEST_F(PhysicsSync, AnIgnoredPairTouchesAgainOnceTheIgnoreIsLifted) {
    physics().IgnoreLayerCollision(2, 1, true);
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 1);
    auto& limb = Sphere("Limb", {0, 1, 0}, 0.5f, 2);
    Body(limb);
    Step(1, 0.02f);

    // Every layer collides with layer 2 again: its filter is all bits, as it is for a new body.
    physics().IgnoreLayerCollision(2, 1, false);
    StepSeconds(2.0);
    EXPECT_NEAR(limb.GetTransform().Position().y, 0.5f, 0.05f);
}

}  // namespace

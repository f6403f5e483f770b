/*
 * Places bullet holes from hand-made HitInfo values and follows each from the wall, through its
 * fade, back to the pool. Execute returns the placed hole, whose position, parent, alpha and
 * isPushed flag the tests read directly. The one-second hideTime set on the template gives the
 * step lengths their meaning.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/BulletHole.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "support/WorldFixture.h"

namespace {

class BulletHoleFeedbackTest : public testing_support::WorldFixture {
protected:
    BulletHoleFeedbackTest() {
        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& root = world.Templates().CreateObject("BulletHole");
        holeTemplate = root.AddComponent<game::BulletHole>();
        holeTemplate->hideTime = 1.0f;
        engine::SceneObject& mark = world.Templates().CreateObject("Mark");
        // The renderer sits on a child of the hole, so the fade has to reach below the root
        // object; Alpha looks there too.
        mark.GetTransform().SetParent(&root.GetTransform(), false);
        mark.AddComponent<engine::MeshRenderer>();
        feedback = scene().CreateObject("Holes").AddComponent<game::BulletHoleFeedback>();
        feedback->bulletHole = holeTemplate;
        wall = &scene().CreateObject("Wall");
        wall->GetTransform().SetPosition({0, 0, 10});
    }
    // Needs a MeshRenderer somewhere in the hole's hierarchy, as the result of the search is used
    // unchecked.
    static float Alpha(game::BulletHole& hole) {
        return hole.Object().GetComponentInChildren<engine::MeshRenderer>()->GetMaterial().color.a;
    }

    game::BulletHole* holeTemplate = nullptr;
    game::BulletHoleFeedback* feedback = nullptr;
    engine::SceneObject* wall = nullptr;
};

TEST_F(BulletHoleFeedbackTest, AHoleSitsOffTheSurfaceFacingAlongTheNormalStuckToTheObjectHit) {
    const glm::vec3 normal(1, 0, 0);
    game::BulletHole* hole = feedback->Execute(game::HitInfo({2, 1, 10}, normal, wall));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetTransform().Parent(), &wall->GetTransform());
    const glm::vec3 position = hole->Position();
    // The hit is at x = 2 with the normal along +x, and the hole stands 0.025 out along it: 2 +
    // 0.025 = 2.025.
    EXPECT_NEAR(position.x, 2.025f, 1e-5f);
    EXPECT_NEAR(position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(position.z, 10.0f, 1e-5f);
    const glm::vec3 forward = hole->GetTransform().Forward();
    EXPECT_NEAR(glm::dot(forward, normal), 1.0f, 1e-5f);

    // It moves with the object it is stuck to.
    wall->GetTransform().SetPosition({0, 5, 10});
    // The wall rises from y = 0 to 5, so the hole goes from 1 to 6.
    EXPECT_NEAR(hole->Position().y, 6.0f, 1e-5f);
}

TEST_F(BulletHoleFeedbackTest, AHoleFadesOutAndGoesBackToThePool) {
    game::BulletHole* hole = feedback->Execute(game::HitInfo({0, 0, 10}, {0, 0, -1}, wall));
    ASSERT_NE(hole, nullptr);
    Step();
    EXPECT_NEAR(Alpha(*hole), 1.0f, 0.05f);
    StepSeconds(0.5);
    // Half of hideTime has passed; the wide bounds demand a fade under way, not an exact curve.
    EXPECT_GT(Alpha(*hole), 0.2f);
    EXPECT_LT(Alpha(*hole), 0.8f);
    EXPECT_FALSE(hole->isPushed);
    StepSeconds(0.6);
    // About 1.1 s have now passed, beyond the 1.0 s of hideTime.
    EXPECT_TRUE(hole->isPushed);
    EXPECT_FALSE(hole->Object().ActiveSelf());

    // Reused, it starts opaque again.
    game::BulletHole* again = feedback->Execute(game::HitInfo({0, 0, 10}, {0, 0, -1}, wall));
    // The same object comes back with its faded material, so the alpha has to be reset on reuse.
    EXPECT_EQ(again, hole);
    EXPECT_FLOAT_EQ(Alpha(*again), 1.0f);
}

TEST_F(BulletHoleFeedbackTest, ClearReturnsEveryPlacedHoleAndStopsTheirFades) {
    game::BulletHole* a = feedback->Execute(game::HitInfo({0, 0, 10}, {0, 0, -1}, wall));
    // A hit without an object to stick to still places a hole, and Clear has to return that one as
    // well.
    game::BulletHole* b = feedback->Execute(game::HitInfo({1, 0, 10}, {0, 0, -1}, nullptr));
    ASSERT_NE(a, b);
    feedback->Clear();
    EXPECT_TRUE(a->isPushed);
    EXPECT_TRUE(b->isPushed);
    // A fade left running would go on changing a hole that is already back in the pool.
    EXPECT_FALSE(a->IsFading());
    EXPECT_EQ(feedback->PlacedCount(), 0u);
}

}  // namespace

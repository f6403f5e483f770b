/*
 * Sends bullet hits through one shared BulletEventChannel and checks what the listening feedback
 * shows for them. The rig is wired while inactive and then switched on, and the pool's Popped
 * signal records where each "Dust" effect appears. One test lets a launched bullet strike a wall
 * by itself; the other calls CallHit directly, which also leaves a hole.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/BulletEventChannel.h"
#include "game/shooting/BulletHitFeedback.h"
#include "game/shooting/BulletHole.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "tests/game/shooting/GunFixture.h"

namespace {

class BulletHitFeedbackTest : public gun_test::GunFixture {
protected:
    BulletHitFeedbackTest() {
        engine::SceneObject& hit = world.Templates().CreateObject("Dust");
        bulletTemplate->HitEffect = hit.AddComponent<game::PoolEffect>();
        bulletTemplate->eventChannel = &channel;
        engine::SceneObject& hole = world.Templates().CreateObject("Hole");
        auto* holeTemplate = hole.AddComponent<game::BulletHole>();
        hole.AddComponent<engine::MeshRenderer>();

        engine::SceneObject& rig = scene().CreateObject("HitFeedback");
        // Inactive until eventChannel is set below, so that the feedback is first enabled with a
        // channel to listen to.
        rig.SetActive(false);
        auto* effects = rig.AddComponent<game::EffectFeedback>();
        holes = rig.AddComponent<game::BulletHoleFeedback>();
        holes->bulletHole = holeTemplate;
        feedback = rig.AddComponent<game::BulletHitFeedback>();
        feedback->effectFeedback = effects;
        feedback->bulletHoleFeedback = holes;
        feedback->eventChannel = &channel;
        rig.SetActive(true);
        popped = game::PoolObject::Popped(world).Connect([this](game::PoolObject* object) {
            // Popped reports the pool objects of the whole world, so the name picks out the hit
            // effect.
            if (object->Object().Name() == "Dust") {
                dust.push_back(object->Position());
            }
        });
    }

    game::BulletEventChannel channel;
    game::BulletHoleFeedback* holes = nullptr;
    game::BulletHitFeedback* feedback = nullptr;
    std::vector<glm::vec3> dust;
    // Declared after dust and so destroyed before it; the handler writes into dust.
    engine::ScopedConnection popped;
};

TEST_F(BulletHitFeedbackTest, AGameplayHitShowsTheBulletsHitEffectWhereItLanded) {
    Box("Wall", {0, 0, 4}, {3, 3, 0.5f});
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 30}));
    StepSeconds(0.5);
    ASSERT_EQ(dust.size(), 1u);
    // At the contact, inside the wall's depth, not wherever the step carried the bullet beyond it.
    EXPECT_GE(dust[0].z, 3.7f);
    // The wall is 0.5 deep around z = 4, so it spans 3.75 to 4.25.
    EXPECT_LE(dust[0].z, 4.25f);
    // A hit from flight shows the effect but places no hole; only the reported hit in the next
    // test does.
    EXPECT_EQ(holes->PlacedCount(), 0u);
}

TEST_F(BulletHitFeedbackTest, AReportedHitAlsoLeavesAHoleAndADisabledFeedbackHearsNothing) {
    engine::SceneObject& wall = scene().CreateObject("Wall");
    game::Bullet* bullet = PopBullet({0, 0, 2});
    bullet->CallHit(game::HitInfo({0, 0, 3}, {0, 0, -1}, &wall));
    EXPECT_EQ(dust.size(), 1u);
    EXPECT_EQ(holes->PlacedCount(), 1u);

    feedback->SetEnabled(false);
    bullet->CallHit(game::HitInfo({0, 0, 3}, {0, 0, -1}, &wall));
    EXPECT_EQ(dust.size(), 1u);
}

}  // namespace

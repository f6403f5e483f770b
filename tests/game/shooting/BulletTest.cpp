/*
 * Flies pooled bullets into boxes and checks who is damaged, who hears of it and in what state the
 * bullet returns to the pool. PopBullet takes one out, Setup arms it, and Launch arms it and sends
 * it off; the world is then stepped so that physics can find contacts. HitRecorder keeps the
 * damage a target received, while heard collects the bullets announced by the world's OnHit
 * signal. Several tests push a bullet and pop it again, because leftovers from the first use only
 * show in the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletEventChannel.h"
#include "tests/game/shooting/GunFixture.h"

namespace {

using gun_test::HitRecorder;

class BulletTest : public gun_test::GunFixture {
protected:
    BulletTest() {
        hitConnection =
            game::Bullet::OnHit(world).Connect([this](game::Bullet* bullet) { heard.push_back(bullet); });
    }
    std::vector<game::Bullet*> heard;
    // Declared after heard, so it is destroyed first and the handler never outlives the vector it
    // fills.
    engine::ScopedConnection hitConnection;
};

TEST_F(BulletTest, FirstContactDamagesTheTouchedTargetOnceReportsAndGoesBack) {
    engine::BoxCollider& wall = Box("Target", {0, 0, 5}, {2, 2, 0.5f});
    auto* target = wall.Object().AddComponent<HitRecorder>();
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 40}, 2.5f));
    // The face is at 4.75, which a speed of 40 covers in about 0.12 s, so half a second also
    // leaves time for a wrong second hit.
    StepSeconds(0.5);

    ASSERT_EQ(target->hits.size(), 1u);
    const game::TakeDamageInfo& hit = target->hits[0];
    EXPECT_FLOAT_EQ(hit.Damage, 2.5f);
    EXPECT_NEAR(hit.Direction.z, 1.0f, 1e-5f);
    EXPECT_EQ(hit.HitPart, nullptr);  // a static wall has no body
    EXPECT_EQ(hit.DamagePoint, nullptr);
    // The box is 0.5 deep around z = 5, so its near face is at 5 - 0.25 = 4.75.
    EXPECT_NEAR(hit.HitPosition.z, 4.75f, 0.1f);
    EXPECT_EQ(heard, std::vector<game::Bullet*>{bullet});
    EXPECT_TRUE(bullet->isPushed);
    EXPECT_FALSE(bullet->Object().ActiveSelf());
    EXPECT_FALSE(bullet->IsActive());
}

TEST_F(BulletTest, DamageGoesToTheNearestAncestorWithATargetAndNamesTheTouchedBody) {
    engine::SceneObject& enemy = scene().CreateObject("Enemy");
    // The recorder is on the parent while the collider is on the arm, so the search for a target
    // has to climb from the touched object.
    auto* target = enemy.AddComponent<HitRecorder>();
    engine::BoxCollider& arm = Box("Arm", {0, 0, 4}, {1, 1, 1});
    arm.GetTransform().SetParent(&enemy.GetTransform(), true);
    auto* armBody = arm.Object().AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity does not pull the arm out of the line of fire.
    armBody->isKinematic = true;
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 30}));
    StepSeconds(0.5);

    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].HitPart, armBody);
}

TEST_F(BulletTest, TwoTargetsTouchedInTheSameStepOnlyTheFirstIsHurt) {
    // Two boxes side by side: the bullet's sphere reaches both edges in the same step.
    auto* first = Box("A", {-0.5f, 0, 0.6f}, {1, 1, 0.2f}).Object().AddComponent<HitRecorder>();
    // A covers x from -1 to 0 and B from 0 to 1, so their edges meet exactly on the bullet's path.
    auto* second = Box("B", {0.5f, 0, 0.6f}, {1, 1, 0.2f}).Object().AddComponent<HitRecorder>();
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 10}));
    StepSeconds(0.5);

    // Only the sum is checked: which of the two contacts comes first within a step is left open.
    EXPECT_EQ(first->hits.size() + second->hits.size(), 1u);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(bullet->isPushed);
}

TEST_F(BulletTest, ASurfaceWithoutTargetStillCountsAsAHit) {
    Box("Ground", {0, 0, 3}, {4, 4, 0.5f});
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 30}));
    StepSeconds(0.5);

    // The box has no HitRecorder, so there is nobody to damage, yet the hit is announced and the
    // bullet returns.
    EXPECT_EQ(heard, std::vector<game::Bullet*>{bullet});
    EXPECT_TRUE(bullet->isPushed);
    EXPECT_FALSE(HasLoggedError());
}

TEST_F(BulletTest, ABulletThatHitsNothingGoesBackAfterItsLifetime) {
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 10}));
    StepSeconds(0.95);
    // The checks at 0.95 s and 1.05 s close in on the lifetime from both sides.
    EXPECT_FALSE(bullet->isPushed);
    EXPECT_TRUE(bullet->IsActive());
    EXPECT_GT(bullet->Position().z, 5.0f);  // it really flew
    StepSeconds(0.1);
    EXPECT_TRUE(bullet->isPushed);
    EXPECT_FALSE(bullet->IsActive());
    // Running out of lifetime is not a hit, so OnHit stays silent.
    EXPECT_TRUE(heard.empty());
}

TEST_F(BulletTest, AnArmedOnlyBulletStaysPutAndADeactivatedOneIgnoresContacts) {
    auto* target = Box("Target", {0, 0, 1}, {2, 2, 0.5f}).Object().AddComponent<HitRecorder>();
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Setup(Launch({0, 0, 30}));
    StepSeconds(0.3);
    // Setup alone makes the bullet active but gives it no motion, despite the speed of 30 in its
    // launch info.
    EXPECT_NEAR(bullet->Position().z, 0.0f, 1e-4f);
    EXPECT_TRUE(bullet->IsActive());

    // The final bullet camera takes it over and moves it through the target itself.
    bullet->Deactivate();
    // The target spans z from 0.75 to 1.25, so this puts the bullet right inside it; an active
    // bullet would report the contact.
    bullet->GetTransform().SetPosition({0, 0, 1});
    StepSeconds(0.3);
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(bullet->isPushed);  // no expiry: Setup does not start one
}

TEST_F(BulletTest, AReusedBulletRestartsItsFlightEffectsAFrameLaterWithNothingLeftOver) {
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 10}));
    Step(10);
    engine::ParticleSystem* sparks = bullet->effects[0].Get();
    ASSERT_NE(sparks, nullptr);
    // There must be particles now, or the count of zero after reuse would prove nothing.
    ASSERT_GT(sparks->ParticleCount(), 0);
    bullet->Push();

    // Popped 5 units to the side, so any particle left from the first flight near x = 0 fails the
    // position check below.
    game::Bullet* again = PopBullet({5, 0, 0});
    ASSERT_EQ(again, bullet);
    // The effects stay off during the frame of the pop and come on with the next step.
    EXPECT_FALSE(sparks->Object().ActiveSelf());
    EXPECT_EQ(sparks->ParticleCount(), 0);
    Step(1);
    EXPECT_TRUE(sparks->Object().ActiveSelf());
    EXPECT_TRUE(sparks->IsPlaying());
    for (const auto& particle : sparks->Particles()) {
        EXPECT_NEAR(particle.position.x, 5.0f, 0.5f);
    }
}

TEST_F(BulletTest, TheTrailShowsWhileArmedAndIsClearedOnReturnAndTheColliderComesBack) {
    game::Bullet* bullet = PopBullet({0, 0, 0});
    engine::TrailRenderer* trail = bullet->trail.Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->Object().ActiveSelf());
    bullet->Launch(Launch({0, 0, 10}));
    // Launch shows the trail at once, without waiting for a step.
    EXPECT_TRUE(trail->Object().ActiveSelf());
    Step(5);
    EXPECT_GT(trail->PositionCount(), 0);
    // Switched off before the push, so that the last check can tell whether the return to the pool
    // restores it.
    bullet->DisableCollider();
    bullet->Push();
    EXPECT_FALSE(trail->Object().ActiveSelf());
    // Points kept from this flight would draw a streak from the old place to the new one on reuse.
    EXPECT_EQ(trail->PositionCount(), 0);
    const auto* collider = bullet->Object().GetComponent<engine::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->Enabled());
}

// The final shot switches the collider off and moves the bullet by hand: it flies no further by
// itself, is no body without a collider in the simulation, and is a whole bullet again once reused.
TEST_F(BulletTest, WithoutItsColliderTheBulletLeavesTheSimulationAndComesBackWithIt) {
    auto* wall = Box("Wall", {0, 0, 3}, {4, 4, 0.5f}).Object().AddComponent<HitRecorder>();
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->Launch(Launch({0, 0, 10}));
    // Two steps at speed 10 get it moving but leave it well short of the wall's face at 2.75.
    Step(2);
    bullet->DisableCollider();
    const glm::vec3 stopped = bullet->Position();
    StepSeconds(0.5);
    EXPECT_EQ(bullet->Position(), stopped) << "nothing flies it once its collider is off";
    bullet->GetTransform().SetPosition({0, 0, 3});  // through the wall, by hand
    StepSeconds(0.2);
    EXPECT_EQ(bullet->Position(), glm::vec3(0, 0, 3));
    EXPECT_TRUE(wall->hits.empty());
    EXPECT_FALSE(world.GetLog().HasCaptured("has no collider"));

    bullet->Push();
    game::Bullet* again = PopBullet({0, 0, 0});
    ASSERT_EQ(again, bullet);
    again->Launch(Launch({0, 0, 30}));
    StepSeconds(0.5);
    // The count was still zero after the move by hand, so this one hit belongs to the second
    // flight.
    EXPECT_EQ(wall->hits.size(), 1u) << "it flies and strikes again";
    EXPECT_TRUE(again->isPushed);
}

TEST_F(BulletTest, CallHitReportsThroughTheChannelOnlyWhenSomeoneListens) {
    game::BulletEventChannel channel;
    game::Bullet* bullet = PopBullet({0, 0, 0});
    bullet->eventChannel = &channel;
    bullet->CallHit(game::HitInfo({1, 2, 3}, {0, 1, 0}, nullptr));  // nobody listens: nothing happens
    std::vector<glm::vec3> reported;
    auto connection = channel.Hit().Connect([&](game::Bullet* from, game::HitInfo info) {
        EXPECT_EQ(from, bullet);
        reported.push_back(info.Position);
    });
    bullet->CallHit(game::HitInfo({1, 2, 3}, {0, 1, 0}, nullptr));
    // The single entry shows that the earlier call, made with no listener, was not stored and
    // delivered late.
    EXPECT_EQ(reported, std::vector<glm::vec3>{glm::vec3(1, 2, 3)});
}

}  // namespace

/*
 * Covers the gun component and the animation-event handler that its shots go through, first the
 * handler alone in a bare world and then the rifle template built from loaded content. A shot is
 * asked for with a callback, and the tests let simulated time pass before counting, because the
 * callback waits for an event in the shot animation. The remaining tests check parenting under the
 * gun's points and how a burst maps onto barrel points. The fixture fills the type registry,
 * creates the database with it, loads, instantiates and steps once before a test body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/GameTypes.h"
#include "game/common/GunPartData.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ShootAnimationEventHandler.h"
#include "game/shooting/WeaponSettings.h"
#include "support/WorldFixture.h"

namespace {

TEST(ShootAnimationEventHandlerTest, ACallbackRunsOnceAndANewOneReplacesAPendingOne) {
    engine::World world;
    auto* handler =
        world.ActiveScene().CreateObject("Model").AddComponent<game::ShootAnimationEventHandler>();
    int first = 0;
    int second = 0;
    handler->SetupCallback([&] { ++first; });
    handler->SetupCallback([&] { ++second; });
    handler->CallShoot();
    handler->CallShoot();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    handler->CallShoot();  // nothing pending
    EXPECT_EQ(second, 1);
}

// The shipped rifle, built from content.
class GunTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = std::make_unique<engine::ContentDatabase>(world, types);
        // Fatal assertions need a function that returns void, so loading sits in SetUp and not in
        // a constructor. If one fails here, GoogleTest skips the test body, and no test goes on
        // with a null gun.
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));
        engine::SceneObject* rifle = content->Template("templates/guns/Rifle");
        ASSERT_NE(rifle, nullptr);
        gun = world.Instantiate(*rifle).GetComponent<game::Gun>();
        ASSERT_NE(gun, nullptr);
        Step();
    }

    // Members are destroyed in reverse order, so the database goes before the registry it was
    // built with.
    engine::TypeRegistry types;
    std::unique_ptr<engine::ContentDatabase> content;
    game::Gun* gun = nullptr;
};

TEST_F(GunTest, TheShotAnimationsEventRunsTheCallbackOnce) {
    int shots = 0;
    gun->Shoot([&] { ++shots; });
    EXPECT_EQ(shots, 0);
    StepSeconds(0.2);
    EXPECT_EQ(shots, 1);
    StepSeconds(1.0);
    EXPECT_EQ(shots, 1);

    // A second shot before the event replaces the first callback, which never runs.
    int dropped = 0;
    gun->Shoot([&] { ++dropped; });
    // Both requests are made with no step between them, so the animation event cannot arrive
    // before the replacement.
    gun->Shoot([&] { ++shots; });
    StepSeconds(0.2);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(shots, 2);
}

TEST_F(GunTest, ReloadPlaysTheReloadState) {
    gun->ShowReloadAnimation();
    Step(2);
    auto* animator = gun->Object().GetComponentInChildren<engine::Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, engine::StringToHash("Reload"));
}

TEST_F(GunTest, TheAimAndTheMuzzleFlashSitAtTheirPoints) {
    engine::SceneObject& aim = scene().CreateObject("Aim");
    // The position and scale start away from the expected values, so the zero and one below can
    // only come from SetAim resetting them.
    aim.GetTransform().SetPosition({5, 5, 5});
    aim.GetTransform().SetLocalScale({3, 3, 3});
    gun->SetAim(aim.GetTransform());
    EXPECT_EQ(aim.GetTransform().Parent(), gun->aimPoint.Get());
    EXPECT_EQ(aim.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(aim.GetTransform().LocalScale(), glm::vec3(1.0f));

    engine::SceneObject& flash = scene().CreateObject("Flash");
    auto* effect = flash.AddComponent<game::PoolEffect>();
    gun->LoadBullet(nullptr, effect);
    EXPECT_EQ(flash.GetTransform().Parent(), gun->muzzlePoint.Get());
    EXPECT_EQ(gun->ShootEffect(), effect);
}

TEST_F(GunTest, EveryShippedGunBodyHasABarrelPointPerBulletOfABurst) {
    std::vector<game::BaseGunPartData*> bodies;
    content->FindAssets(bodies);
    ASSERT_FALSE(bodies.empty());
    for (const game::BaseGunPartData* body : bodies) {
        SCOPED_TRACE(body->Id());
        ASSERT_NE(body->gameplayGun.Get(), nullptr);
        auto* built = world.Instantiate(*body->gameplayGun.Get()).GetComponent<game::Gun>();
        ASSERT_NE(built, nullptr);
        ASSERT_NE(built->Settings(), nullptr);
        EXPECT_TRUE(built->HasEnoughGunPoints());
        // Compares the count with the burst length directly, so the test does not rest on
        // HasEnoughGunPoints alone.
        EXPECT_GE(built->GunPointCount(), built->Settings()->ShotsInRow);
    }
}

TEST_F(GunTest, TooFewBarrelPointsFallBackToTheLastOneWithOneLoggedError) {
    game::WeaponSettings burst;
    burst.ShotsInRow = 3;
    gun->_settings = &burst;
    EXPECT_FALSE(gun->HasEnoughGunPoints());
    // The rifle has one barrel point, so index 0 is also the last. Indices 2 and -1 are both out
    // of range and must resolve to that same transform.
    engine::Transform& last = gun->GunPoints(0);
    EXPECT_EQ(&gun->GunPoints(2), &last);
    EXPECT_EQ(&gun->GunPoints(-1), &last);
    int errors = 0;
    for (const auto& record : world.GetLog().Captured()) {
        errors += record.level == engine::LogLevel::Error ? 1 : 0;
    }
    // Two out-of-range lookups must still give a single error. The loop counts whatever the
    // world's log has captured, so an error logged during set-up would also show up here.
    EXPECT_EQ(errors, 1);

    // With no points left there is no last one to fall back to, and the gun's own transform is
    // used.
    gun->gunPoints.clear();
    EXPECT_EQ(&gun->GunPoints(0), &gun->GetTransform());
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IDamageable.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/IShootBoss.h"
#include "game/shooting/IShootEnemies.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/WeaponSettings.h"
#include "tests/game/shooting/AimControllerFixture.h"

namespace {

// A target that remembers its hits and can stand in for a boss.
class Target : public engine::Component, public game::IDamageable, public game::IShootBoss {
public:
    int multiplier = 1;
    float health = 3.0f;
    int waitedForDeath = 0;
    // Records are kept in order of arrival, so the size of this list is the number of bullets that
    // struck.
    std::vector<game::TakeDamageInfo> hits;

    int Multiplier() const override { return multiplier; }
    // Health is not reduced by a hit. The boss keeps the health a test gave it, and a whole burst
    // can be counted on one target.
    void TakeDamage(game::TakeDamageInfo info) override { hits.push_back(info); }
    float HealthValue() const override { return health; }
    bool IsAlive() const override { return health > 0.0f; }
    void WaitForDeath() override { ++waitedForDeath; }
};

class Enemies : public engine::Component, public game::IShootEnemies {
public:
    // By default the target counts as the last boss with no other enemies, so its health of 3 is
    // what keeps a shot of damage 1 ordinary.
    bool lastBoss = true;
    bool enemiesLeft = false;
    bool IsLastBoss() const override { return lastBoss; }
    bool HasEnemies() const override { return enemiesLeft; }
};

class FinalBullet : public engine::Component, public game::IFinalBulletCamera {
public:
    int activations = 0;
    int resets = 0;
    void Reset() override { ++resets; }
    // Only counts the call. The bullet is not moved and the completion callback is not run, so a
    // bullet handed over stays out of the pool for the test to find.
    void Activate(engine::Transform&, engine::Rigidbody*, std::function<void()>) override { ++activations; }
};

// The aim rig of the aim tests plus a sniper trigger on it, a one-bullet rifle below the camera and a
// wall of a target 30 units ahead.
class ShootControllerSniperTest : public aim_test::AimControllerFixture {
protected:
    ShootControllerSniperTest() {
        // Without gravity a bullet flies straight, so it lands where the crosshair points.
        world.Get<engine::Physics>().SetGravity(glm::vec3(0.0f));
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        settings.ChargeTime = 0.1f;
        settings.DelayBetweenShots = 2.0f;
        settings.ShotsInRow = 1;
        finder.distance = 500.0f;
        finder.radius = 0.05f;

        // The bullet is built among the world's templates and not in the active scene, so
        // BulletsOut, which walks the scene's roots, does not count it.
        engine::SceneObject& bulletRoot = world.Templates().CreateObject("Bullet");
        bulletTemplate = bulletRoot.AddComponent<game::Bullet>();
        auto* body = bulletRoot.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // Continuous collision keeps a small, fast sphere from passing through the thin wall
        // between two physics steps.
        body->continuousCollision = true;
        bulletRoot.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        engine::SceneObject& trail = world.Templates().CreateObject("Trail");
        trail.GetTransform().SetParent(&bulletRoot.GetTransform(), false);
        bulletTemplate->trail = trail.AddComponent<engine::TrailRenderer>();

        engine::SceneObject& gunObject = scene().CreateObject("Rifle");
        gunObject.GetTransform().SetPosition({0.3f, -0.3f, 0.5f});
        gunObject.AddComponent<engine::MeshRenderer>();
        gun = gunObject.AddComponent<game::Gun>();
        gun->_settings = &settings;
        // The rifle's own transform serves as its one barrel point, which matches the burst length
        // of one set above.
        gun->gunPoints.emplace_back(&gunObject.GetTransform());

        controller = rig->AddComponent<game::ShootControllerSniper>();
        controller->power = 100.0f;
        controller->enemyFinder = &finder;
        controller->enemiesManager = &scene().CreateObject("Enemies");
        enemies = controller->enemiesManager->AddComponent<Enemies>();
        auto& finalObject = scene().CreateObject("FinalBullet");
        finalBullet = finalObject.AddComponent<FinalBullet>();
        controller->finalBulletController = &finalObject;
        auto& bar = scene().CreateObject("ReloadBar");
        reloadBar = bar.AddComponent<engine::Image>();
        controller->reloadingProgressBar = reloadBar;
        auto& sound = scene().CreateObject("ReloadSound");
        reloadSound = sound.AddComponent<engine::AudioSource>();
        reloadSound->clip = "reload";
        controller->_reloadSound = reloadSound;
        PlaceTarget(30.0f);
    }

    void PlaceTarget(float distance) {
        engine::SceneObject& wall = scene().CreateObject("Target");
        wall.GetTransform().SetPosition({0.0f, 0.0f, distance});
        // The wall is wide enough that small aiming differences still hit it. It is 1 unit thick,
        // so with its centre at 30 the near face is at 29.5.
        wall.AddComponent<engine::BoxCollider>()->size = {60.0f, 60.0f, 1.0f};
        wall.AddComponent<engine::Rigidbody>()->isKinematic = true;
        target = wall.AddComponent<Target>();
    }

    // Level loaded and play started by the zoom button's press: the finger is down, the scope up.
    void StartPlay() {
        // Everything made while the rig was held back wakes together, as a loaded scene does.
        if (!rigAwake) {
            // The lifecycle is resumed once only, even if a test starts play again.
            rigAwake = true;
            scene().ResumeLifecycle();
        }
        controller->SetGun(gun);
        gun->LoadBullet(bulletTemplate, nullptr);
        controller->Load({defaultCamera, zoomCamera});
        Press({540.0f, 400.0f});
        zoom->Zoom();
        // Comes after the press, because TryActivate leaves firing off when no finger is held. The
        // final step lets the activated state take effect before a test releases.
        controller->TryActivate();
        Step();
    }
    // Another press of the zoom button, held.
    void PressZoom() {
        Press({540.0f, 400.0f});
        zoom->Zoom();
    }
    int BulletsOut() {
        int out = 0;
        for (engine::SceneObject* root : scene().Roots()) {
            std::vector<game::Bullet*> bullets;
            root->GetComponentsInChildren(bullets, true);
            for (const game::Bullet* bullet : bullets) {
                // A bullet counts as out until the pool marks it as pushed, whatever its position
                // or speed.
                out += bullet->isPushed ? 0 : 1;
            }
        }
        return out;
    }

    game::WeaponSettings settings;
    game::SphereCastFinder finder;
    game::PoolManager* pool = nullptr;
    game::Bullet* bulletTemplate = nullptr;
    game::Gun* gun = nullptr;
    game::ShootControllerSniper* controller = nullptr;
    Enemies* enemies = nullptr;
    FinalBullet* finalBullet = nullptr;
    engine::Image* reloadBar = nullptr;
    engine::AudioSource* reloadSound = nullptr;
    Target* target = nullptr;
};

TEST_F(ShootControllerSniperTest, AReleaseWithTheScopeUpFiresOneBulletThatHitsWhatTheCrosshairIsOn) {
    StartPlay();
    ASSERT_TRUE(controller->IsActive());
    Release();
    EXPECT_FALSE(zoom->IsZoomed()) << "the scope goes down after the shot";
    // The cool-down starts at DelayBetweenShots and counts down. One frame has already been taken
    // off by the time Release returns.
    EXPECT_FLOAT_EQ(controller->ElapsedTime(), 2.0f - static_cast<float>(world.GetTime().DeltaTime()));
    EXPECT_TRUE(target->hits.empty()) << "the charge time has not passed";
    // Long enough for the 0.1 s charge and the flight to the wall.
    StepSeconds(0.6);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].Damage, 1.0f);
    EXPECT_NEAR(target->hits[0].HitPosition.z, 29.5f, 0.6f);
    EXPECT_EQ(BulletsOut(), 0) << "the bullet is back in the pool";
    EXPECT_EQ(finalBullet->activations, 0);
}

TEST_F(ShootControllerSniperTest, ReleasesThatMayNotFireChangeNothing) {
    StartPlay();
    // Not zoomed: the scope is lowered first.
    zoom->ZoomOut();
    Release();
    // Zero remaining time means that no cool-down began, so no shot was accepted.
    EXPECT_FLOAT_EQ(controller->ElapsedTime(), 0.0f);

    // Inactive: a TryActivate without a held finger leaves firing off.
    controller->Deactivate();
    controller->TryActivate();
    EXPECT_FALSE(controller->IsActive());
    zoom->Zoom();
    Release();
    EXPECT_FLOAT_EQ(controller->ElapsedTime(), 0.0f);

    // During the cool-down: the second release neither fires nor restarts it.
    PressZoom();
    // The finger is held this time, so activation succeeds and the release below is the one shot
    // of this test.
    controller->TryActivate();
    Release();
    StepSeconds(0.5);
    const float cooling = controller->ElapsedTime();
    PressZoom();
    Release();
    StepSeconds(0.5);
    EXPECT_EQ(target->hits.size(), 1u);
    // About 1.48 s remain at the first reading. Had the second release restarted the cool-down,
    // roughly the same value would be read again after another half second. An undisturbed one is
    // below 1.
    EXPECT_LT(controller->ElapsedTime(), cooling);
}

TEST_F(ShootControllerSniperTest, TheReloadSoundPlaysOnceThreeQuartersOfASecondBeforeTheGunIsReady) {
    StartPlay();
    Release();
    EXPECT_NEAR(reloadBar->FillAmount(), 1.0f, 0.02f);
    // Stops a little above the 0.75 s lead, so frame rounding cannot make the sound start inside
    // this loop.
    while (controller->ElapsedTime() > 0.8f) {
        EXPECT_FALSE(reloadSound->IsPlaying());
        Step();
    }
    // Brings the remaining time to about 0.7 s, just past the lead. The bar should then show about
    // 0.7 / 2, or 0.35.
    StepSeconds(0.1);
    EXPECT_TRUE(reloadSound->IsPlaying());
    EXPECT_NEAR(reloadBar->FillAmount(), controller->ElapsedTime() / 2.0f, 0.02f);
    // The clip is shorter than the lead: silence until the gun is ready means it was not played again.
    StepSeconds(0.5);
    while (controller->ElapsedTime() > 0.0f) {
        EXPECT_FALSE(reloadSound->IsPlaying());
        Step();
    }
    EXPECT_FLOAT_EQ(reloadBar->FillAmount(), 0.0f);
}

// One row of the table: the distance, boss health, remaining enemies and damage to set up, and
// whether the shot should count as the last one.
struct LastShotCase {
    const char* name;
    float distance;
    float bossHealth;
    bool enemiesLeft;
    float damage;
    bool lastShot;
};

// The base fixture is already a GoogleTest fixture, so only the parameter interface is added to
// it.
class ShootControllerLastShotTest : public ShootControllerSniperTest,
                                    public testing::WithParamInterface<LastShotCase> {};

TEST_P(ShootControllerLastShotTest, OnlyAFarKillingShotAtTheLastBossIsHandedToTheBulletCamera) {
    const LastShotCase& c = GetParam();
    target->Object().GetTransform().SetPosition({0.0f, 0.0f, c.distance});
    target->health = c.bossHealth;
    enemies->enemiesLeft = c.enemiesLeft;
    settings.Damage = c.damage;
    settings.ShotsInRow = 3;
    gun->gunPoints.emplace_back(&gun->GetTransform());
    // Makes three barrel points for the burst of three, so the shots do not depend on the fallback
    // for missing points.
    gun->gunPoints.emplace_back(&gun->GetTransform());
    int lastShots = 0;
    // Declared after the counter it writes to, so it disconnects before the counter goes out of
    // scope.
    engine::ScopedConnection counting = controller->LastShot().Connect([&] { ++lastShots; });
    StartPlay();
    Step();
    Release();
    StepSeconds(1.0);

    EXPECT_EQ(controller->IsLastShot(), c.lastShot);
    EXPECT_EQ(lastShots, c.lastShot ? 1 : 0);
    EXPECT_EQ(finalBullet->activations, c.lastShot ? 1 : 0);
    EXPECT_EQ(target->waitedForDeath, c.lastShot ? 1 : 0);
    // The last bullet is the camera's, not the simulation's; the rest of its burst never leaves.
    EXPECT_EQ(target->hits.size(), c.lastShot ? 0u : 3u);
    EXPECT_EQ(BulletsOut(), c.lastShot ? 1 : 0);
    // The gun's mesh is hidden while the camera follows the last bullet and stays visible after an
    // ordinary burst.
    EXPECT_EQ(gun->Object().GetComponent<engine::MeshRenderer>()->Enabled(), !c.lastShot);

    controller->Reset();
    EXPECT_FALSE(controller->IsLastShot());
    // Reset reaches the final-bullet camera in both outcomes, even when it was never activated.
    EXPECT_EQ(finalBullet->resets, 1);
}

// A shot kills when its damage is at least the boss's health: 2 against 2 does, while 0.75 against
// 1 and 1 against 3 do not. The other rows change one condition of the first. The names become
// part of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShootControllerLastShotTest,
    testing::Values(LastShotCase{"FarAndKilling", 30.0f, 1.0f, false, 1.0f, true},
                    LastShotCase{"FifteenUnitsOrLessIsOrdinary", 14.0f, 1.0f, false, 1.0f, false},
                    LastShotCase{"AnEnemyLeftIsOrdinary", 30.0f, 1.0f, true, 1.0f, false},
                    LastShotCase{"NotKillingIsOrdinary", 30.0f, 3.0f, false, 1.0f, false},
                    LastShotCase{"AHeavyRoundKillsWhereAPlainOneWouldNot", 30.0f, 2.0f, false, 2.0f, true},
                    LastShotCase{"ALightRoundDoesNotKillWhatAPlainOneWould", 30.0f, 1.0f, false, 0.75f,
                                 false}),
    [](const testing::TestParamInfo<LastShotCase>& param) { return std::string(param.param.name); });

TEST_F(ShootControllerSniperTest, ADisabledControllerHearsNoRelease) {
    StartPlay();
    // The controller is still activated, with the scope up. Only the disabled component stops the
    // release from firing.
    controller->SetEnabled(false);
    Release();
    StepSeconds(0.5);
    EXPECT_TRUE(target->hits.empty());
    EXPECT_FLOAT_EQ(controller->ElapsedTime(), 0.0f);
}

TEST_F(ShootControllerSniperTest, TheAutomaticTriggerFiresWhileTheFingerIsDownAndStopsWhenItLifts) {
    StartPlay();
    controller->Deactivate();
    // The sniper trigger is switched off first, so only the automatic one responds to the shared
    // finger and gun.
    controller->SetEnabled(false);
    auto* automatic = rig->AddComponent<game::ShootController>();
    automatic->power = 100.0f;
    automatic->enemyFinder = &finder;
    automatic->SetGun(gun);
    automatic->Load({defaultCamera, zoomCamera});
    automatic->TryActivate();  // the finger is still down
    ASSERT_TRUE(automatic->IsActive());
    // Shots start at about 0, 2 and 4 s, and the last half second covers the charge and flight of
    // the third.
    StepSeconds(4.5);
    EXPECT_EQ(target->hits.size(), 3u) << "at once, then every DelayBetweenShots";
    Release();
    EXPECT_FALSE(automatic->IsActive());
    // Two further delays pass, time enough for more hits if lifting the finger had not stopped the
    // trigger.
    StepSeconds(4.0);
    EXPECT_EQ(target->hits.size(), 3u);
}

}  // namespace

// The gun the player assembled, as the real gameplay scene plays it: the "GunData" record in the store
// picks the body (damage, reload), the scope (lens, reticle) and the power (bullet speed, trail, muzzle
// flash). One finger press raises the scope, its lift fires one shot.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorSprite.h"
#include "game/common/DataSaver.h"
#include "game/common/GunData.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsLoader.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/Gun.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/WeaponSettings.h"
#include "game/shooting/ZoomController.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

struct GunCase {
    const char* name;
    game::GunData stored;
    // The body.
    const char* gun;
    float damage;
    float reload;
    // The scope.
    float fieldOfView;
    const char* reticle;
    // The power.
    const char* bullet;
    float speedFactor;
    const char* flash;
    // Stored indices outside their catalogue, each warned about and replaced by part 0.
    int fallbacks;
};

// Test names show the case, not its bytes.
void PrintTo(const GunCase& c, std::ostream* os) {
    *os << c.name;
}

class GunChoiceSceneTest : public testing_support::RealContentFixture,
                           public testing::WithParamInterface<GunCase> {
protected:
    // The zoom button on the reference screen (1080×1920, origin bottom-left).
    static constexpr glm::vec2 ZoomButton{540.0f, 330.0f};

    GunChoiceSceneTest() : RealContentFixture("longshot-gun-choice") {}

    game::Bullet* FlyingBullet() {
        std::vector<game::Bullet*> bullets;
        for (engine::SceneObject* root : scene().Roots()) {
            root->GetComponentsInChildren(bullets, true);
        }
        for (game::Bullet* bullet : bullets) {
            if (bullet->Object().ActiveInHierarchy() && !bullet->isPushed && bullet->IsActive()) {
                return bullet;
            }
        }
        return nullptr;
    }
};

TEST_P(GunChoiceSceneTest, TheStoredGunIsTheGunTheLevelIsPlayedWith) {
    const GunCase& c = GetParam();
    world.Find<game::DataSaver>()->Save(c.stored);
    ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
    Step();
    auto* manager = scene().FindComponent<game::GameStatesManager>();
    auto* shooter = scene().FindComponent<game::ShootControllerSniper>();
    auto* zoom = scene().FindComponent<game::ZoomController>();
    auto* reticle = scene().Find("Canvas/ScopeOverlay/Picture/Reticle/Center")->GetComponent<engine::Image>();
    ASSERT_TRUE(manager != nullptr && shooter != nullptr && zoom != nullptr && reticle != nullptr);

    game::Gun* gun = shooter->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Object().Name(), c.gun);
    ASSERT_NE(gun->Settings(), nullptr);
    EXPECT_FLOAT_EQ(gun->Settings()->Damage, c.damage);
    EXPECT_FLOAT_EQ(gun->Settings()->DelayBetweenShots, c.reload);
    EXPECT_EQ(reticle->sprite, c.reticle);
    // The reticle keeps its own picture's size: a dot, a ring and a chevron read apart at a glance.
    const auto* picture = content->Get<engine::VectorSprite>(c.reticle);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Checked(reticle->Object().GetComponent<engine::RectTransform>()).sizeDelta,
              glm::vec2(picture->vector.size));
    ASSERT_NE(gun->ShootEffect(), nullptr);
    EXPECT_EQ(gun->ShootEffect()->Object().Name(), c.flash);
    int fallbacks = 0;
    for (const auto& record : world.GetLog().Captured()) {
        EXPECT_NE(record.level, engine::LogLevel::Error) << record.text;
        const bool fellBack = record.text.find("outside its catalogue of 3; using 0") != std::string::npos;
        fallbacks += fellBack && record.level == engine::LogLevel::Warning ? 1 : 0;
    }
    EXPECT_EQ(fallbacks, c.fallbacks);

    // The finger raises the scope: the level's scope camera looks through this scope's lens.
    auto& events = world.Get<engine::Input>().Events();
    events.PushTouchDown(0, ZoomButton);
    Step();
    ASSERT_EQ(manager->TopState()->Name(), game::GameStateName::Gameplay);
    ASSERT_TRUE(zoom->IsZoomed());
    const game::LevelInfo* level = scene().FindComponent<game::LevelsLoader>()->CurrentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->shootingCameras.zoomCamera.Get(), nullptr);
    EXPECT_FLOAT_EQ(level->shootingCameras.zoomCamera->lens.fieldOfView, c.fieldOfView);
    EXPECT_TRUE(reticle->Object().ActiveInHierarchy());

    // The lift fires: the body's cool-down runs, the flash shows and the power's round flies at its speed
    // carrying the body's damage.
    events.PushTouchUp(0, ZoomButton);
    Step();
    EXPECT_NEAR(shooter->ElapsedTime(), c.reload, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return FlyingBullet() != nullptr; }, 1.0));
    game::Bullet* bullet = FlyingBullet();
    EXPECT_EQ(bullet->Object().Name(), c.bullet);
    EXPECT_FLOAT_EQ(bullet->Damage(), c.damage);
    const float speed = glm::length(bullet->Object().GetComponent<engine::Rigidbody>()->Velocity());
    EXPECT_NEAR(speed, shooter->power * 1.5f * c.speedFactor, 0.5f);
    EXPECT_TRUE(gun->ShootEffect()->Object().ActiveSelf()) << "the muzzle flash shows with the shot";
}

// clang-format off
const GunCase Guns[] = {
    // The default gun keeps the figures every level is balanced for.
    {"Default", {0, 0, 0}, "Rifle", 1.0f, 1.2f, 14.0f, "sprites/ScopeReticle", "Bullet", 1.0f, "MuzzleFlash", 0},
    {"CarbineLongScopeSabot", {1, 2, 2}, "Carbine", 0.75f, 0.7f, 9.0f, "sprites/LongScopeReticle", "SabotBullet",
     1.9f, "SabotFlash", 0},
    {"MarksmanRedDotTracer", {2, 1, 1}, "Marksman", 2.0f, 1.7f, 22.0f, "sprites/RedDotReticle", "TracerBullet",
     1.4f, "TracerFlash", 0},
    // Stored data from another version or edited by hand: what is outside falls back, the rest is kept.
    {"BodyOutsideItsCatalogue", {3, 2, 1}, "Rifle", 1.0f, 1.2f, 9.0f, "sprites/LongScopeReticle", "TracerBullet",
     1.4f, "TracerFlash", 1},
    {"EveryIndexOutside", {-1, 3, 2147483647}, "Rifle", 1.0f, 1.2f, 14.0f, "sprites/ScopeReticle", "Bullet", 1.0f,
     "MuzzleFlash", 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Guns, GunChoiceSceneTest, testing::ValuesIn(Guns),
                         [](const testing::TestParamInfo<GunCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace

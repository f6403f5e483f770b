// The level's last shot through the real gameplay scene: with every thrower down and the boss one hit
// from death, a finger raises the scope, drags the crosshair onto the boss's chest and lifts. From far
// away the shot is replayed: slow motion on the way, 0.05 at the hit, normal time 1.25 s of real time
// later, the X-ray window over the hit and the victory sequence 3.5 s after the win. From close by it is an
// ordinary kill; a tap skips the replay. A head shot's X-ray window opens over the head and shows the skull
// breaking. The bullet that rode the replay grew for it, and the next level's first bullet is the size
// bullets are made at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Health.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/flow/VictoryState.h"
#include "game/foundation/PoolObject.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/Bone.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/ILastShotSource.h"
#include "game/shooting/LastShotHint.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/XRayView.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "game/ui/UiScreenPosition.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesManager.h"
#include "game/units/SingleEnemy.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using game::GameStateName;

class FinalShotSceneTest : public testing_support::RealContentFixture {
protected:
    static constexpr glm::vec2 ZoomButton{540.0f, 330.0f};
    static constexpr glm::vec2 MainButton{540.0f, 420.0f};

    FinalShotSceneTest() : RealContentFixture("longshot-final-shot") {}

    // Play on the first level with only the boss left, standing still, one hit from death; the finger
    // holds the scope up with the crosshair on the bone at `bonePath` (the chest unless told).
    void AimTheLastShot(const glm::vec3* bossPlace, const char* bonePath = "Body/Hips/Spine/Chest") {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        Step();
        manager = scene().FindComponent<game::GameStatesManager>();
        enemies = scene().FindComponent<game::EnemiesManager>();
        finalBullet = scene().FindComponent<game::FinalBulletController>();
        ASSERT_TRUE(manager != nullptr && enemies != nullptr && finalBullet != nullptr);
        lastShot = container->TryResolve<game::ILastShotSource>();
        ASSERT_NE(lastShot, nullptr);
        counting = lastShot->LastShot().Connect([this] { ++lastShots; });

        finger = ZoomButton;
        events().PushTouchDown(0, finger);
        Step(3);
        ASSERT_EQ(manager->TopState()->Name(), GameStateName::Gameplay);
        Step();
        const auto* hint = scene().FindComponent<game::LastShotHint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->Showing()) << "throwers are about: no replay to be had yet";
        std::vector<game::SingleEnemy*> throwers;
        scene().FindComponent<game::LevelInfo>()->Object().GetComponentsInChildren(throwers);
        for (game::SingleEnemy* thrower : throwers) {
            thrower->Kill();
        }
        boss = enemies->Bosses()->FirstBoss();
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(enemies->IsLastBoss());
        ASSERT_FALSE(enemies->HasEnemies());
        // Back to idle: it stands where it is.
        boss->GetStateMachine()->Reset();
        Step(2);
        if (bossPlace != nullptr) {
            boss->GetTransform().SetPosition(*bossPlace);
            Step(2);
        }
        boss->GetHealth()->Setup(1);
        aimed = boss->Object().GetTransform().Find(bonePath)->Object().GetComponent<game::Bone>();
        ASSERT_NE(aimed, nullptr);
        ASSERT_TRUE(DragCrosshairOnto(aimed->TargetHitPoint().Position(), 2.0f));
    }

    float TimeScale() { return world.GetTime().TimeScale(); }
    double Now() { return world.GetTime().RealTime(); }
    bool XRayShown() { return finalBullet->xRayView && finalBullet->xRayView->Object().ActiveInHierarchy(); }

    game::GameStatesManager* manager = nullptr;
    game::EnemiesManager* enemies = nullptr;
    game::FinalBulletController* finalBullet = nullptr;
    game::ILastShotSource* lastShot = nullptr;
    game::BossController* boss = nullptr;
    game::Bone* aimed = nullptr;
    engine::ScopedConnection counting;
    int lastShots = 0;
};

TEST_F(FinalShotSceneTest, TheKillingShotFromFarIsReplayedInSlowMotionWithTheXRay) {
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    ASSERT_GT(glm::distance(engine::Camera::Main(world)->GetTransform().Position(),
                            aimed->TargetHitPoint().Position()),
              15.0f);
    auto* hint = scene().FindComponent<game::LastShotHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Showing()) << "the last boss is alone: the player is told of the replay";
    events().PushTouchUp(0, finger);
    const double fired = Now();
    ASSERT_TRUE(StepUntil([&] { return lastShots > 0; }, 1.0)) << "the shot is the level's last";
    EXPECT_EQ(lastShots, 1);
    EXPECT_TRUE(boss->IsAlive()) << "it waits for the bullet";

    // On the way time slows down with the entry animation; the boss dies at the hit.
    float slowest = 1.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            slowest = std::min(slowest, TimeScale());
            return !boss->IsAlive();
        },
        30.0));
    const double hit = Now();
    EXPECT_LT(slowest, 0.5f) << "the flight runs in slow motion";
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-4f) << "0.05 at the hit";
    EXPECT_FALSE(hint->Showing()) << "the replay is on";
    EXPECT_TRUE(XRayShown());
    EXPECT_LE(Checked(boss->GetHealth()).Value(), 0.0f) << "killed by the bullet's arrival";

    // Still 0.05 until 1.25 s of real time; then the exit animation brings normal time back.
    StepUntil([&] { return Now() - hit >= 1.2; }, 2.0);
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return TimeScale() >= 0.999f; }, 3.0)) << "normal time comes back";
    EXPECT_LT(Now() - hit, 2.5);
    ASSERT_TRUE(StepUntil([&] { return !XRayShown(); }, 3.0)) << "the X-ray window goes";

    // The victory sequence starts 4 s of real time after the win: the view dims behind the panels to come.
    engine::SceneObject* fade = scene().Find("Canvas/FadeBackground");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(manager->TopState()->Name(), GameStateName::Victory);
    ASSERT_TRUE(StepUntil([&] { return fade->ActiveInHierarchy(); }, 8.0));
    EXPECT_NEAR(Now() - hit, game::VictoryState::LastShotShowDelay, 0.1);
    // Ride, X-ray and fall together, from the lift of the finger to the cards.
    EXPECT_LT(Now() - fired, 6.0);
    auto* victory = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(StepUntil([&] { return victory->Object().ActiveInHierarchy(); }, 15.0)) << "after the advert";
    EXPECT_EQ(lastShots, 1);
    EXPECT_FALSE(world.GetLog().HasCaptured("has no collider")) << "the ridden bullet left the simulation";
}

// A tap during the ride or while the X-ray is open goes to the fall at normal speed, and the victory
// cards follow within a second.
class FinalShotSkipTest : public FinalShotSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(FinalShotSkipTest, ATapSkipsTheReplayToTheFallAndTheVictoryCards) {
    const bool duringRide = GetParam();
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return finalBullet->IsFlying(); }, 1.0));
    Step(10);
    if (!duringRide) {
        ASSERT_TRUE(StepUntil([&] { return XRayShown(); }, 5.0));
    }
    ASSERT_EQ(boss->IsAlive(), duringRide);
    const glm::vec2 tap(300.0f, 300.0f);
    events().PushTouchDown(0, tap);
    Step();
    events().PushTouchUp(0, tap);
    const double tapped = Now();
    EXPECT_FALSE(boss->IsAlive()) << "the bullet has struck";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "the fall at normal speed";
    EXPECT_FALSE(XRayShown());
    EXPECT_TRUE(finalBullet->finalCamera->Object().ActiveInHierarchy());
    engine::SceneObject* fade = scene().Find("Canvas/FadeBackground");
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fade->ActiveInHierarchy(); }, 3.0));
    EXPECT_LT(Now() - tapped, 1.0) << "the victory cards";
    EXPECT_EQ(manager->TopState()->Name(), GameStateName::Victory);
}

// With reduced motion the replay skips itself: the bullet strikes at once, at normal speed, no X-ray,
// and the victory cards follow as after a tap.
TEST_F(FinalShotSceneTest, ReducedMotionGoesFromTheShotStraightToTheFall) {
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    finalBullet->SetReducedMotion(true);
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return finalBullet->IsPlaying(); }, 1.0));
    const double shot = Now();
    EXPECT_TRUE(finalBullet->Skipped());
    EXPECT_FALSE(finalBullet->IsFlying());
    EXPECT_FALSE(boss->IsAlive()) << "the bullet has struck";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(XRayShown());
    engine::SceneObject* fade = scene().Find("Canvas/FadeBackground");
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fade->ActiveInHierarchy(); }, 3.0));
    EXPECT_LT(Now() - shot, 1.0) << "the victory cards";
    EXPECT_EQ(manager->TopState()->Name(), GameStateName::Victory);
}

INSTANTIATE_TEST_SUITE_P(When, FinalShotSkipTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& when) {
                             return when.param ? "DuringTheRide" : "AtTheXRay";
                         });

TEST_F(FinalShotSceneTest, TheKillingShotFromCloseByIsAnOrdinaryKill) {
    const glm::vec3 near(0.0f, 0.0f, -8.0f);
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(&near));
    ASSERT_LE(glm::distance(engine::Camera::Main(world)->GetTransform().Position(),
                            aimed->TargetHitPoint().Position()),
              15.0f);
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !boss->IsAlive(); }, 3.0));
    EXPECT_EQ(lastShots, 0) << "no replay";
    EXPECT_FALSE(XRayShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(FinalShotSceneTest, AHeadShotsXRayWindowOpensOverTheHeadAndShowsTheSkullBreaking) {
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr, "Body/Hips/Spine/Chest/Head"));
    engine::Camera* main = engine::Camera::Main(world);
    engine::Camera* xRay = finalBullet->xRayCamera.Get();
    game::XRayView* view = finalBullet->xRayView.Get();
    ASSERT_TRUE(main != nullptr && xRay != nullptr && view != nullptr);
    engine::SceneObject* lensObject = scene().Find("Canvas/XRayWindow/Lens");
    engine::SceneObject* pictureObject = scene().Find("Canvas/XRayWindow/Lens/Window/Picture");
    ASSERT_TRUE(lensObject != nullptr && pictureObject != nullptr);
    auto* lens = lensObject->GetComponent<engine::RectTransform>();
    auto* picture = pictureObject->GetComponent<engine::RectTransform>();
    std::vector<glm::vec3> rest;
    for (const auto& piece : aimed->pieces) {
        ASSERT_TRUE(piece) << "the skull's pieces are all there";
        rest.push_back(piece->GetTransform().Position());
    }
    ASSERT_FALSE(rest.empty()) << "the head has pieces for the X-ray to show";

    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !boss->IsAlive(); }, 30.0));
    ASSERT_TRUE(XRayShown());
    EXPECT_EQ(view->Snapper()->snapPoint.Get(), &aimed->TargetHitPoint()) << "the head was struck";
    // Well into the window's life: it has popped open and the final camera's glide is under way.
    const double hit = Now();
    StepUntil([&] { return Now() - hit >= 0.4; }, 1.0);
    ASSERT_TRUE(XRayShown());
    ASSERT_TRUE(xRay->Object().ActiveInHierarchy());

    // The X-ray camera sees exactly what the main camera sees, so its picture lies over the body.
    EXPECT_LT(glm::distance(xRay->GetTransform().Position(), main->GetTransform().Position()), 1e-3f);
    EXPECT_GT(glm::dot(xRay->GetTransform().Forward(), main->GetTransform().Forward()), 0.99999f);
    EXPECT_FLOAT_EQ(xRay->fieldOfView, main->fieldOfView);
    EXPECT_NEAR(xRay->Aspect(), main->Aspect(), 1e-3f);

    // The window is over the hit point, where the main camera shows it now.
    const glm::vec2 hitOnScreen(main->WorldToScreenPoint(aimed->TargetHitPoint().Position()));
    const glm::vec2 lensCentre = game::UiScreenPosition::Of(*lens);
    EXPECT_LT(glm::distance(lensCentre, hitOnScreen), 2.0f);
    const float glassRadius = lens->ScreenRect().Size().x * 0.5f;
    ASSERT_GT(glassRadius, 50.0f) << "open";
    // The final camera's glide keeps the struck head framed, so the whole glass is on the screen.
    const glm::vec2 screen(world.Get<engine::Screen>().Size());
    EXPECT_GE(std::min(lensCentre.x, lensCentre.y), glassRadius);
    EXPECT_LE(lensCentre.x + glassRadius, screen.x);
    EXPECT_LE(lensCentre.y + glassRadius, screen.y);

    // Every piece of the skull is drawn by the X-ray camera alone and lands inside the glass, apart from
    // where it was: the picture, stabilised against the lens, maps the camera's view onto the screen.
    const std::array<glm::vec2, 4> corners = picture->ScreenCorners();
    const glm::vec2 pictureMin = corners[0];
    const glm::vec2 pictureSize = corners[2] - corners[0];
    EXPECT_TRUE(aimed->IsCrashed());
    for (std::size_t i = 0; i < aimed->pieces.size(); ++i) {
        const engine::SceneObject& piece = *aimed->pieces[i];
        const glm::vec3 at = piece.GetTransform().Position();
        EXPECT_TRUE(piece.ActiveInHierarchy()) << piece.Name();
        EXPECT_TRUE(engine::CameraDrawsLayer(*xRay, piece.Layer())) << piece.Name();
        EXPECT_FALSE(engine::CameraDrawsLayer(*main, piece.Layer()))
            << piece.Name() << " is for the X-ray only";
        const glm::vec3 viewport = xRay->WorldToViewportPoint(at);
        EXPECT_GT(viewport.z, xRay->nearClipPlane) << piece.Name();
        EXPECT_LT(viewport.z, xRay->farClipPlane) << piece.Name();
        // The whole piece, not only its middle: its largest half-extent seen at its depth.
        const glm::vec2 onScreen = pictureMin + glm::vec2(viewport) * pictureSize;
        const glm::vec3 size = piece.GetTransform().LossyScale();
        const float halfExtent = 0.5f * std::max({size.x, size.y, size.z});
        const float pixelsPerUnit =
            pictureSize.y / (2.0f * viewport.z * std::tan(glm::radians(xRay->fieldOfView) * 0.5f));
        EXPECT_LT(glm::distance(onScreen, lensCentre) + halfExtent * pixelsPerUnit, glassRadius)
            << piece.Name();
        EXPECT_GT(glm::distance(at, rest[i]), 0.03f) << piece.Name() << " has flown apart";
    }
}

TEST_F(FinalShotSceneTest, TheBulletThatRodeTheReplayComesBackAtTheSizeItWasMadeAt) {
    // Every bullet taken from the pool, with its size at that moment.
    std::vector<std::pair<game::Bullet*, glm::vec3>> taken;
    engine::ScopedConnection watching =
        game::PoolObject::Popped(world).Connect([&](game::PoolObject* object) {
            if (auto* bullet = dynamic_cast<game::Bullet*>(object)) {
                taken.emplace_back(bullet, bullet->GetTransform().LocalScale());
            }
        });
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !boss->IsAlive(); }, 30.0));
    ASSERT_EQ(taken.size(), 1u) << "one bullet, the one the camera rode";
    game::Bullet* rode = taken[0].first;
    const glm::vec3 made = taken[0].second;
    EXPECT_GT(rode->GetTransform().LocalScale().x, made.x * 1.5f) << "it grew for the ride";

    // On to the next level through the victory panel.
    auto* victory = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            return victory->nextLevelButton->state == game::Button::State::Idle &&
                   victory->nextLevelButton->Object().ActiveInHierarchy();
        },
        20.0));
    events().PushTouchDown(0, MainButton);
    Step();
    events().PushTouchUp(0, MainButton);
    ASSERT_TRUE(StepUntil([&] { return Checked(manager->TopState()).Name() == GameStateName::Lobby; }, 5.0));
    ASSERT_TRUE(AssembleFirstParts());
    ASSERT_TRUE(StepUntil([&] { return Checked(manager->TopState()).Name() == GameStateName::Menu; }, 10.0));
    Step(60);
    EXPECT_FALSE(rode->Object().ActiveSelf()) << "back in the pool";

    // The next level's first shot, straight ahead.
    taken.clear();
    finger = ZoomButton;
    events().PushTouchDown(0, finger);
    Step(3);
    ASSERT_EQ(manager->TopState()->Name(), GameStateName::Gameplay);
    Step(30);
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !taken.empty(); }, 3.0));
    EXPECT_EQ(taken[0].first, rode) << "the pool hands the same bullet out again";
    for (const auto& [bullet, size] : taken) {
        EXPECT_FLOAT_EQ(size.x, made.x);
        EXPECT_FLOAT_EQ(size.y, made.y);
        EXPECT_FLOAT_EQ(size.z, made.z);
        EXPECT_EQ(bullet->GetTransform().LocalScale(), made) << "and keeps it in flight";
    }
}

// From the second level the boss carries a weak-spot marker. Wherever it is put, it sits on the side of
// the body facing the player, where the scope sees it before any bone, glowing red from the start; under
// the crosshair it turns green, and red again once the crosshair has left.
TEST_F(FinalShotSceneTest, TheWeakSpotIsSeenFromThePlayerAndLightsUpUnderTheCrosshair) {
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    engine::Camera* eye = engine::Camera::Main(world);
    ASSERT_NE(eye, nullptr);
    engine::Physics& physics = world.Get<engine::Physics>();
    // What the scope's weak-spot search looks through: every layer but "IgnoreRaycast".
    const int sightLayers = engine::AllLayers & ~(1 << physics.NameToLayer("IgnoreRaycast"));
    auto colourOf = [](engine::SceneObject& marker) -> engine::Material& {
        return Checked(marker.GetComponent<engine::MeshRenderer>()).GetMaterial();
    };
    // On the chest, where the crosshair already is (the first level has no weak spot of its own).
    boss->CreateExtraDamagePoint();
    for (int attempt = 0;
         attempt < 1000 && Checked(boss->CurrentExtraDamagePoint()).Object().Name() != "Chest"; ++attempt) {
        boss->CreateExtraDamagePoint();
    }
    Step();
    engine::SceneObject* marker = boss->CurrentExtraDamagePointVisual();
    ASSERT_EQ(Checked(boss->CurrentExtraDamagePoint()).Object().Name(), "Chest");
    // The crosshair is on the chest already; the marker must be what the middle of the scope sees.
    auto centreSees = [&] {
        engine::RaycastHit hit;
        physics.SyncTransforms();
        return physics.Raycast(eye->ScreenPointToRay(Centre()), hit, engine::Physics::Unlimited, sightLayers)
                   ? hit.Object()
                   : nullptr;
    };
    // The marker lies on the player's line of sight to the part's middle, where the crosshair is.
    ASSERT_EQ(centreSees(), marker);
    StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(colourOf(*marker).color, game::DamagePointVisual::AimedColor()) << "under the crosshair";
    EXPECT_EQ(colourOf(*marker).emission, game::DamagePointVisual::AimedColor());
    finger += glm::vec2(150.0f, 0.0f);
    events().PushTouchMove(0, finger);
    Step(5);
    ASSERT_NE(centreSees(), marker) << "the crosshair is off it";
    StepUntil([] { return false; }, 0.8);
    EXPECT_EQ(colourOf(*marker).color, game::DamagePointVisual::IdleColor()) << "the crosshair has left";

    const std::size_t allowed = boss->DamagePointsAllowed().size();
    ASSERT_EQ(allowed, 16u);
    std::set<const game::DamagePoint*> seen;
    for (int attempt = 0; attempt < 1000 && seen.size() < allowed; ++attempt) {
        boss->CreateExtraDamagePoint();
        Step();
        const game::DamagePoint* point = boss->CurrentExtraDamagePoint();
        engine::SceneObject* shown = boss->CurrentExtraDamagePointVisual();
        ASSERT_TRUE(point != nullptr && shown != nullptr);
        if (!seen.insert(point).second) {
            continue;
        }
        const std::string part = point->Object().Name();
        physics.SyncTransforms();
        const glm::vec3 from = eye->GetTransform().Position();
        const glm::vec3 centre = shown->GetTransform().Position();
        engine::RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(from, glm::normalize(centre - from), hit, engine::Physics::Unlimited,
                                    sightLayers))
            << part;
        EXPECT_EQ(hit.Object(), shown) << part << ": the first thing the player's line of sight meets, not "
                                       << (hit.Object() != nullptr ? hit.Object()->Name() : "");
        EXPECT_TRUE(engine::CameraDrawsLayer(*eye, shown->Layer())) << part;
        const engine::Material& material = colourOf(*shown);
        EXPECT_EQ(material.color, game::DamagePointVisual::IdleColor()) << part;
        EXPECT_EQ(material.emission, game::DamagePointVisual::IdleColor()) << part << " glows in it";
    }
    EXPECT_EQ(seen.size(), allowed) << "every allowed point was tried";
}

}  // namespace

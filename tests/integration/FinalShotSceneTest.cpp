// The level's last shot through the real gameplay scene: with every thrower down and the boss one hit
// from death, a finger raises the scope, drags the crosshair onto the boss's chest and lifts. From far
// away the shot is replayed: slow motion on the way, 0.05 at the hit, normal time 1.25 s of real time
// later, the X-ray window over the hit and the victory sequence 4 s after the win. From close by it is an
// ordinary kill.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/ILastShotSource.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/Bone.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/Health.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/XRayView.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesManager.h"
#include "game/units/SingleEnemy.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using game::GameStateName;

class FinalShotSceneTest : public testing_support::RealContentFixture {
protected:
    static constexpr glm::vec2 ZoomButton{540.0f, 330.0f};

    FinalShotSceneTest() : RealContentFixture("longshot-final-shot") {}

    // Play on the first level with only the boss left, standing still, one hit from death; the finger
    // holds the scope up with the crosshair on the boss's chest.
    void AimTheLastShot(const glm::vec3* bossPlace) {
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
        chest =
            boss->Object().GetTransform().Find("Body/Hips/Spine/Chest")->Object().GetComponent<game::Bone>();
        ASSERT_NE(chest, nullptr);
        ASSERT_TRUE(DragCrosshairOnto(chest->TargetHitPoint().Position(), 2.0f));
    }

    float TimeScale() { return world.GetTime().TimeScale(); }
    double Now() { return world.GetTime().RealTime(); }
    bool XRayShown() { return finalBullet->xRayView && finalBullet->xRayView->Object().ActiveInHierarchy(); }

    game::GameStatesManager* manager = nullptr;
    game::EnemiesManager* enemies = nullptr;
    game::FinalBulletController* finalBullet = nullptr;
    game::ILastShotSource* lastShot = nullptr;
    game::BossController* boss = nullptr;
    game::Bone* chest = nullptr;
    engine::ScopedConnection counting;
    int lastShots = 0;
};

TEST_F(FinalShotSceneTest, TheKillingShotFromFarIsReplayedInSlowMotionWithTheXRay) {
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(nullptr));
    ASSERT_GT(glm::distance(engine::Camera::Main(world)->GetTransform().Position(),
                            chest->TargetHitPoint().Position()),
              15.0f);
    events().PushTouchUp(0, finger);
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
    EXPECT_TRUE(XRayShown());
    EXPECT_LE(boss->GetHealth()->Value(), 0.0f) << "killed by the bullet's arrival";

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
    EXPECT_NEAR(Now() - hit, 4.0, 0.1);
    auto* victory = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(StepUntil([&] { return victory->Object().ActiveInHierarchy(); }, 15.0)) << "after the advert";
    EXPECT_EQ(lastShots, 1);
}

TEST_F(FinalShotSceneTest, TheKillingShotFromCloseByIsAnOrdinaryKill) {
    const glm::vec3 near(0.0f, 0.0f, -8.0f);
    ASSERT_NO_FATAL_FAILURE(AimTheLastShot(&near));
    ASSERT_LE(glm::distance(engine::Camera::Main(world)->GetTransform().Position(),
                            chest->TargetHitPoint().Position()),
              15.0f);
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !boss->IsAlive(); }, 3.0));
    EXPECT_EQ(lastShots, 0) << "no replay";
    EXPECT_FALSE(XRayShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

}  // namespace

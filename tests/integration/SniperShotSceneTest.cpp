// One sniper shot through the real gameplay scene, as a finger plays it: press the zoom button, drag
// until the crosshair is on a thrower's head, lift. The bullet flies, the head point triples its damage,
// the "x3" label pops, the bullet returns to the pool, the cool-down refuses an early second shot and
// the reload sound plays once.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpatterSet.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/Health.h"
#include "game/flow/GameStatesManager.h"
#include "game/shooting/BloodSpatter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using game::GameStateName;

class SniperShotSceneTest : public testing_support::RealContentFixture {
protected:
    // The zoom button on the reference screen (1080×1920, origin bottom-left).
    static constexpr glm::vec2 ZoomButton{540.0f, 330.0f};

    SniperShotSceneTest() : RealContentFixture("longshot-sniper-shot") {}

    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        Step();
        manager = scene().FindComponent<game::GameStatesManager>();
        shooter = scene().FindComponent<game::ShootControllerSniper>();
        zoom = scene().FindComponent<game::ZoomController>();
        ASSERT_TRUE(manager != nullptr && shooter != nullptr && zoom != nullptr);
        reloadSound = scene().Find("ShootingRig/ReloadSound")->GetComponent<engine::AudioSource>();
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::SceneObject* root : scene().Roots()) {
            root->GetComponentsInChildren(found, true);
        }
        return found;
    }
    int BulletsInFlight() {
        int flying = 0;
        for (const game::Bullet* bullet : All<game::Bullet>()) {
            flying += bullet->Object().ActiveInHierarchy() && !bullet->isPushed ? 1 : 0;
        }
        return flying;
    }

    // The nearest thrower and its head point.
    void FindNearestThrower(game::SingleEnemy*& thrower, game::DamagePoint*& head) {
        float nearest = std::numeric_limits<float>::max();
        const glm::vec3 eye = engine::Camera::Main(world)->GetTransform().Position();
        for (game::SingleEnemy* candidate : All<game::SingleEnemy>()) {
            const float d = glm::distance(candidate->GetTransform().Position(), eye);
            if (candidate->Object().ActiveInHierarchy() && d < nearest) {
                nearest = d;
                thrower = candidate;
            }
        }
        ASSERT_NE(thrower, nullptr);
        std::vector<game::DamagePoint*> points;
        thrower->Object().GetComponentsInChildren(points);
        for (game::DamagePoint* point : points) {
            head = point->isHead ? point : head;
        }
        ASSERT_NE(head, nullptr);
    }

    // A frame that also counts how often the reload sound starts.
    void Tick() {
        Step();
        const bool playing = reloadSound != nullptr && reloadSound->IsPlaying();
        reloadPlays += playing && !reloadWasPlaying ? 1 : 0;
        reloadWasPlaying = playing;
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds && !done(); t += world.GetTime().DeltaTime()) {
            Tick();
        }
        return done();
    }
    void TickSeconds(double seconds) {
        StepUntil([] { return false; }, seconds);
    }

    game::GameStatesManager* manager = nullptr;
    game::ShootControllerSniper* shooter = nullptr;
    game::ZoomController* zoom = nullptr;
    engine::AudioSource* reloadSound = nullptr;
    int reloadPlays = 0;
    bool reloadWasPlaying = false;
};

TEST_F(SniperShotSceneTest, AHeadShotOnAThrowerDealsThreeAndShowsTheLabel) {
    LoadGameplay();
    ASSERT_EQ(manager->TopState()->Name(), GameStateName::Menu);

    game::SingleEnemy* thrower = nullptr;
    game::DamagePoint* head = nullptr;
    ASSERT_NO_FATAL_FAILURE(FindNearestThrower(thrower, head));

    std::vector<std::pair<float, bool>> hits;
    auto* channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
    ASSERT_NE(channel, nullptr);
    engine::ScopedConnection listening = channel->DamageTaken().Connect(
        [&](game::Unit*, game::TakeDamageInfo info, bool isHead) { hits.emplace_back(info.Damage, isHead); });

    // The press on the zoom button starts play and raises the scope; the finger stays down to aim.
    finger = ZoomButton;
    events().PushTouchDown(0, finger);
    Step();
    ASSERT_EQ(manager->TopState()->Name(), GameStateName::Gameplay);
    ASSERT_TRUE(zoom->IsZoomed());
    ASSERT_TRUE(shooter->IsActive());
    // It has set off towards the player; hold it still so the shot needs no lead.
    Step();
    ASSERT_NE(thrower->Movement(), nullptr);
    thrower->Movement()->StopMove();
    Step(30);
    // Aim a little below the head's centre so the bullet's drop and the sphere's size stay on it.
    const glm::vec3 headCentre = head->GetTransform().Position() + glm::vec3(0.0f, 0.05f, 0.0f);
    ASSERT_TRUE(DragCrosshairOnto(headCentre, 2.0f));

    events().PushTouchUp(0, finger);
    Tick();
    EXPECT_FALSE(zoom->IsZoomed()) << "the scope goes down after the shot";
    const float cooldown = shooter->ElapsedTime();
    EXPECT_GT(cooldown, 0.0f);

    // The bullet leaves after the charge time and closes in on the head.
    ASSERT_TRUE(StepUntil([&] { return BulletsInFlight() == 1; }, 1.0));
    game::Bullet* bullet = nullptr;
    for (game::Bullet* candidate : All<game::Bullet>()) {
        bullet = candidate->Object().ActiveInHierarchy() && !candidate->isPushed ? candidate : bullet;
    }
    ASSERT_NE(bullet, nullptr);
    const float startDistance = glm::distance(bullet->GetTransform().Position(), headCentre);
    Tick();
    if (hits.empty()) {
        EXPECT_LT(glm::distance(bullet->GetTransform().Position(), headCentre), startDistance);
    }
    ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 2.0));
    EXPECT_FLOAT_EQ(hits[0].first, 3.0f) << "a head point triples the bullet's 1";
    EXPECT_TRUE(hits[0].second);
    EXPECT_FALSE(thrower->IsAlive());

    // The label pops over the hit.
    bool labelShown = false;
    for (engine::Text* text : All<engine::Text>()) {
        labelShown =
            labelShown || (text->Object().ActiveInHierarchy() && text->text.find("x3") != std::string::npos);
    }
    EXPECT_TRUE(labelShown);
    Tick();
    EXPECT_EQ(BulletsInFlight(), 0) << "the bullet is back in the pool";
    EXPECT_TRUE(bullet->isPushed);

    // An early second shot is refused: the cool-down is still running.
    finger = ZoomButton;
    events().PushTouchDown(0, finger);
    Tick();
    ASSERT_TRUE(zoom->IsZoomed());
    events().PushTouchUp(0, finger);
    Tick();
    TickSeconds(0.5);
    EXPECT_EQ(BulletsInFlight(), 0);
    EXPECT_EQ(hits.size(), 1u);

    // The reload sound plays once, before the gun is ready again.
    ASSERT_TRUE(StepUntil([&] { return shooter->ElapsedTime() <= 0.0f; }, 10.0));
    TickSeconds(1.0);
    EXPECT_EQ(reloadPlays, 1);
}

// The window changes size while the scope is up (a resize, or F11 to full screen): the crosshair stays in
// the middle of the new picture, and the highlight and the shot follow it there.
TEST_F(SniperShotSceneTest, AfterAResizeTheShotAndTheHighlightFollowTheCrosshair) {
    LoadGameplay();
    game::SingleEnemy* thrower = nullptr;
    game::DamagePoint* head = nullptr;
    ASSERT_NO_FATAL_FAILURE(FindNearestThrower(thrower, head));
    auto* crosshair = scene().FindComponent<game::DefaultAim>(true);
    ASSERT_TRUE(crosshair != nullptr && crosshair->aim);
    std::vector<bool> heads;
    auto* channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
    ASSERT_NE(channel, nullptr);
    engine::ScopedConnection listening = channel->DamageTaken().Connect(
        [&](game::Unit*, game::TakeDamageInfo, bool isHead) { heads.push_back(isHead); });

    finger = ZoomButton;
    events().PushTouchDown(0, finger);
    Step();
    ASSERT_TRUE(zoom->IsZoomed());
    Step();
    thrower->Movement()->StopMove();
    world.Get<engine::Screen>().SetSize({1280, 1024});
    Step(30);
    const glm::vec3 headCentre = head->GetTransform().Position() + glm::vec3(0.0f, 0.05f, 0.0f);
    ASSERT_TRUE(DragCrosshairOnto(headCentre, 2.0f));
    Step(4);
    EXPECT_EQ(crosshair->aim->color, crosshair->highlightColor) << "the crosshair is on the thrower";

    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !heads.empty(); }, 3.0)) << "the bullet went where the crosshair was";
    EXPECT_TRUE(heads[0]) << "into the head";
}

// A body shot bleeds: the scene's blood hears the hit, throws drops on along the bullet from the struck
// point, and they come down as splats lying on the level's ground.
TEST_F(SniperShotSceneTest, ABodyShotThrowsBloodThatLandsAsSplatsOnTheGround) {
    LoadGameplay();
    auto* blood = scene().FindComponent<game::BloodSpatter>();
    ASSERT_TRUE(blood != nullptr && blood->spatter);
    engine::SpatterSet* spatter = blood->spatter.Get();
    ASSERT_EQ(spatter->LiveDrops() + spatter->LiveSplats(), 0);
    game::SingleEnemy* thrower = nullptr;
    game::DamagePoint* head = nullptr;
    ASSERT_NO_FATAL_FAILURE(FindNearestThrower(thrower, head));
    std::vector<game::TakeDamageInfo> hits;
    auto* channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
    ASSERT_NE(channel, nullptr);
    engine::ScopedConnection listening =
        channel->DamageTaken().Connect([&](game::Unit*, game::TakeDamageInfo info, bool isHead) {
            if (!isHead) {
                hits.push_back(info);
            }
        });

    finger = ZoomButton;
    events().PushTouchDown(0, finger);
    Step(2);
    thrower->Movement()->StopMove();
    Step(30);
    // The middle of the body, well below the head.
    const glm::vec3 chest = head->GetTransform().Position() - glm::vec3(0.0f, 0.55f, 0.0f);
    ASSERT_TRUE(DragCrosshairOnto(chest, 2.0f));
    events().PushTouchUp(0, finger);
    ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 3.0)) << "the bullet struck the body";
    const int thrown = spatter->LiveDrops();
    EXPECT_EQ(thrown, blood->bodyDrops) << "a body hit's burst";
    for (const engine::SpatterSet::Drop& drop : spatter->Drops()) {
        if (drop.live) {
            EXPECT_LT(glm::distance(drop.position, hits[0].HitPosition), 0.5f) << "from the struck point";
            EXPECT_GT(glm::dot(drop.velocity, hits[0].Direction), 0.0f) << "on along the bullet";
        }
    }

    ASSERT_TRUE(StepUntil([&] { return spatter->LiveDrops() == 0; }, 3.0));
    ASSERT_GT(spatter->LiveSplats(), thrown / 2) << "most drops come down on the ground near the thrower";
    engine::Physics& physics = world.Get<engine::Physics>();
    for (const engine::SpatterSet::Splat& splat : spatter->Splats()) {
        if (!splat.live) {
            continue;
        }
        EXPECT_LT(glm::distance(splat.position, hits[0].HitPosition), 6.0f);
        // Something solid lies just under the splat, along its normal.
        engine::RaycastHit below;
        EXPECT_TRUE(physics.Raycast(splat.position + splat.normal * 0.1f, -splat.normal, below, 0.2f))
            << "a splat lies on a surface";
        EXPECT_NEAR(glm::dot(below.normal, splat.normal), 1.0f, 0.05f) << "and faces the way it does";
    }
}

}  // namespace

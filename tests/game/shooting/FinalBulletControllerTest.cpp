// The last-shot replay on the shipped boss: the flight in game time, the hit in its order, the real-time
// exits, Reset, and targets it cannot stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpatterSet.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/BloodSpatter.h"
#include "game/shooting/Bone.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/CameraTrackFollower.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/SlowMotionAnimation.h"
#include "game/shooting/XRayView.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "game/units/CharacterPoints.h"
#include "tests/game/units/BossFixture.h"

namespace {

// Builds the replay rig by hand around the boss of BossFixture: cameras, X-ray window, slow
// motion, blood and one pooled bullet. A test calls Activate with the bullet, the struck body and
// a callback, then steps the world and watches the parts change. The work is done in SetUp because
// ASSERT macros cannot be used in a constructor.
class FinalBulletControllerTest : public boss_test::BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // A failed ASSERT in the base only leaves the base's SetUp; without this check the code
        // below would go on with a boss that may not be there.
        if (HasFatalFailure()) {
            return;
        }
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();

        settings.HitPower = 5.0f;
        // Counted in game time, so in slow motion the flight lasts longer than half a second on
        // the real clock.
        settings.InBulletDuration = 0.5f;
        settings.OutBulletDuration = 0.5f;
        // Two points, which the flight test expects to find as a path of two waypoints.
        track.pointsSettings = {{0.0f, {1, 0.5f, 0}}, {0.8f, {1.5f, 0.2f, 0}}};

        engine::SceneObject& root = scene().CreateObject("FinalBullet");
        controller = root.AddComponent<game::FinalBulletController>();
        controller->settings = &settings;

        engine::SceneObject& slow = scene().CreateObject("SlowMotion");
        slowMotion = slow.AddComponent<game::SlowMotionController>();
        slowMotion->enterSlowAnimation = content->Get<game::SlowMotionAnimation>("settings/SlowMotionEnter");
        slowMotion->exitSlowAnimation = content->Get<game::SlowMotionAnimation>("settings/SlowMotionExit");
        ASSERT_NE(slowMotion->enterSlowAnimation, nullptr);
        controller->slowMotionController = slowMotion;

        // Only a template: Activate gives the controller a configurator of its own, and Reset
        // removes that one again.
        engine::SceneObject& pathTemplate = world.Templates().CreateObject("FinalBulletTrack");
        pathTemplate.AddComponent<engine::DollyPath>();
        controller->bulletTrackConfiguratorTemplate =
            pathTemplate.AddComponent<game::FinalBulletTrackConfigurator>();

        engine::SceneObject& followerObject = scene().CreateObject("Follower", &root.GetTransform());
        auto* followerCamera = followerObject.AddComponent<engine::VirtualCamera>();
        followerCamera->body = engine::BodyStage::TrackedDolly;
        followerCamera->aim = engine::AimStage::LookAt;
        follower = followerObject.AddComponent<game::CameraTrackFollower>();
        follower->camera = followerCamera;
        follower->followDuration = 0.6f;
        // Starts switched off, so that finding it active after Activate shows the controller
        // turned it on.
        followerObject.SetActive(false);
        controller->cameraFollower = follower;

        engine::SceneObject& finalObject = scene().CreateObject("FinalCamera", &root.GetTransform());
        finalCamera = finalObject.AddComponent<engine::VirtualCamera>();
        finalObject.SetActive(false);
        controller->finalCamera = finalCamera;
        followPoint = &scene().CreateObject("FollowPoint").GetTransform();
        lookPoint = &scene().CreateObject("LookPoint").GetTransform();
        // The order matters: the first point becomes the final camera's follow target and the
        // second its look target.
        controller->finalCameraFocusPoints = {followPoint, lookPoint};

        engine::SceneObject& xRayCameraObject = scene().CreateObject("XRayCamera");
        controller->xRayCamera = xRayCameraObject.AddComponent<engine::Camera>();
        xRayCameraObject.SetActive(false);
        // As in the scene, the window is off from the start: the hit is the first time it comes on.
        engine::SceneObject& window = scene().CreateObject("XRayWindow");
        window.SetActive(false);
        window.AddComponent<engine::RectTransform>();
        snapper = window.AddComponent<game::SnapUiToWorldPoint>();
        controller->xRayView = window.AddComponent<game::XRayView>();

        engine::SceneObject& bloodObject = scene().CreateObject("Blood");
        spatter = bloodObject.AddComponent<engine::SpatterSet>();
        game::BloodSpatter* blood = bloodObject.AddComponent<game::BloodSpatter>();
        blood->spatter = spatter;
        controller->blood = blood;
        // The gradient has no green in it, which is how the flight test recognises the blood's
        // colour on the drops.
        controller->Setup(&track, engine::MinMaxGradient(engine::Color(0.6f, 0.0f, 0.0f, 1.0f)));

        // Relies on the boss's hierarchy having exactly these names, as the result of Find is used
        // unchecked.
        engine::SceneObject& chest = bossObject->GetTransform().Find("Body/Hips/Spine/Chest")->Object();
        target = chest.GetComponent<engine::Rigidbody>();
        ASSERT_NE(target, nullptr);
        bone = chest.GetComponent<game::Bone>();
        // The replay needs a Bone for the struck body, so the chest is given one if it has none.
        if (bone == nullptr) {
            bone = chest.AddComponent<game::Bone>();
        }

        // A bullet from the pool, 30 units in front of the boss, as the shoot controller hands it over.
        engine::SceneObject* bulletTemplate = content->Template("templates/bullets/Bullet");
        ASSERT_NE(bulletTemplate, nullptr);
        const game::Bullet* pooled = bulletTemplate->GetComponent<game::Bullet>();
        ASSERT_NE(pooled, nullptr);
        // Taken from the pool rather than created directly, so that tests can see through isPushed
        // whether it was returned.
        bullet = pool->PopOrCreate(*pooled, {0, 2, 30}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(bullet, nullptr);
        // Setup and not Launch: the bullet is armed but stands still, so any movement during the
        // replay comes from the controller.
        bullet->Setup(game::BulletLaunchInfo(1.0f, 0.0f, 0.0f, {0, 0, -100}, game::HitInfo{}));
        Step();
    }

    // Read afresh on each call, because the point moves with the bone once the boss falls.
    glm::vec3 HitPoint() const { return bone->TargetHitPoint().Position(); }
    float TimeScale() { return world.GetTime().TimeScale(); }
    // Looks at the whole hierarchy, so an object under a switched-off parent counts as inactive,
    // and so does a null component.
    bool Active(const engine::Component* c) const { return c != nullptr && c->Object().ActiveInHierarchy(); }

    game::PoolManager* pool = nullptr;
    game::FinalBulletSettings settings;
    game::FinalBulletTrackSettings track;
    game::FinalBulletController* controller = nullptr;
    game::SlowMotionController* slowMotion = nullptr;
    game::CameraTrackFollower* follower = nullptr;
    engine::VirtualCamera* finalCamera = nullptr;
    engine::Transform* followPoint = nullptr;
    engine::Transform* lookPoint = nullptr;
    game::SnapUiToWorldPoint* snapper = nullptr;
    engine::Rigidbody* target = nullptr;
    game::Bone* bone = nullptr;
    game::Bullet* bullet = nullptr;
    engine::SpatterSet* spatter = nullptr;
};

TEST_F(FinalBulletControllerTest, TheFlightTakesInBulletDurationOfSlowedGameTimeThenTheHitPlaysInOrder) {
    // The state as it is inside the callback. Later steps change the time scale, cameras and
    // window, so it is copied there and checked after the loop.
    struct AtHit {
        float timeScale;
        bool bossAlive, ragdoll, xRayWindow, xRayCamera, crashed, finalCamera, colliderOn;
        engine::Transform* followerLook;
        engine::Transform* snappedAt;
        double gameTime;
    };
    std::vector<AtHit> hits;
    const double start = world.GetTime().GameTime();
    const double realStart = world.GetTime().RealTime();
    engine::Collider* collider = bullet->Object().GetComponentInChildren<engine::Collider>(true);
    // Collecting into a vector instead of setting a flag lets the size check catch a callback that
    // runs twice in the same step.
    controller->Activate(bullet->GetTransform(), target, [&] {
        hits.push_back(AtHit{
            TimeScale(), boss->IsAlive(), boss->GetRagdoll() != nullptr && boss->GetRagdoll()->IsActive(),
            Active(controller->xRayView.Get()), Active(controller->xRayCamera.Get()), bone->IsCrashed(),
            Active(finalCamera), collider != nullptr && collider->Enabled(), follower->camera->lookAt.Get(),
            snapper->snapPoint.Get(), world.GetTime().GameTime() - start});
    });

    // Taken over: off the simulation, on a path of the track's shape, the follower riding it.
    EXPECT_FALSE(bullet->IsActive());
    // Activate creates the path at once; no step has run yet at this point.
    const auto* configurator = controller->TrackConfigurator();
    ASSERT_NE(configurator, nullptr);
    const auto* path = configurator->Path();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->WaypointCount(), 2);
    EXPECT_TRUE(Active(follower));
    EXPECT_TRUE(follower->IsActive());
    EXPECT_EQ(follower->camera->lookAt.Get(), &bone->TargetHitPoint()) << "past the bullet at the bone";
    // The bullet starts at (0, 2, 30), so its forward should match the line from there to the hit
    // point; a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(bullet->GetTransform().Forward(), glm::normalize(HitPoint() - glm::vec3(0, 2, 30))),
                1.0f, 1e-3f)
        << "it turns to the hit point";

    Step(10);
    EXPECT_LT(TimeScale(), 1.0f) << "the entry into slow motion has begun";
    // The bullet is enlarged during the flight, so its scale no longer equals 1.
    EXPECT_GT(bullet->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(hits.empty());
    // The limit makes a replay that never reaches its hit fail at the size check instead of
    // looping forever.
    for (int i = 0; i < 3000 && hits.empty(); ++i) {
        Step();
    }
    ASSERT_EQ(hits.size(), 1u);
    const AtHit& hit = hits[0];
    // Measured between Activate and the callback on the game clock: 0.5 s, give or take 0.02.
    EXPECT_NEAR(hit.gameTime, settings.InBulletDuration, 0.02) << "game time, not real time";
    // At normal speed the flight would take 0.5 s of real time; slowed down it has to take more
    // than 2 * 0.5 = 1 s.
    EXPECT_GT(world.GetTime().RealTime() - realStart, 2.0 * settings.InBulletDuration) << "stretched";
    // Everything up to the callback has happened when it runs.
    EXPECT_FLOAT_EQ(hit.timeScale, 0.05f);
    EXPECT_EQ(hit.followerLook, &bone->TargetHitPoint());
    // The collider is off by the time of the hit, so the bullet cannot also strike the boss
    // through physics.
    EXPECT_FALSE(hit.colliderOn);
    EXPECT_TRUE(hit.ragdoll);
    EXPECT_FALSE(hit.bossAlive);
    EXPECT_TRUE(hit.xRayWindow);
    EXPECT_TRUE(hit.xRayCamera);
    EXPECT_TRUE(hit.crashed);
    EXPECT_TRUE(hit.finalCamera);
    EXPECT_EQ(hit.snappedAt, &bone->TargetHitPoint());
    EXPECT_EQ(pool->QueuedCount("BulletHit"), 0u) << "the flash is out of the pool";
    ASSERT_GT(spatter->LiveDrops(), 0) << "the blood is thrown at the hit";
    for (const engine::SpatterSet::Drop& drop : spatter->Drops()) {
        // Drops that are not live were not thrown by this hit, so their velocity and colour say
        // nothing.
        if (drop.live) {
            // The shot flew along -z, so a positive dot product means the drop travels onward, not
            // back toward the shooter.
            EXPECT_GT(glm::dot(drop.velocity, glm::vec3(0, 0, -1)), 0.0f) << "on along the shot";
            EXPECT_NEAR(drop.color.g, 0.0f, 1e-6f) << "in the boss's blood colour";
        }
    }
    game::CharacterPoints* points = boss->GetPoints();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(finalCamera->follow.Get(), followPoint);
    EXPECT_EQ(finalCamera->lookAt.Get(), lookPoint) << "held on the struck bone";
    // The body may already have moved a little since the hit, hence a tolerance instead of
    // equality.
    EXPECT_LT(glm::distance(lookPoint->Position(), HitPoint()), 0.1f);
    // The track's offset is in the shot's frame: the shot flew along -z, so its right is -x.
    const glm::vec3 offset = finalCamera->followOffset;
    // Seen from the world, the shot's frame is half a turn about y: an offset of (1, 2, 3) would
    // come out as (-1, 2, -3). The tolerance of 0.2 leaves room for a shot that is not exactly
    // along -z.
    EXPECT_NEAR(offset.x, -track.finalCameraOffset.x, 0.2f);
    EXPECT_NEAR(offset.y, track.finalCameraOffset.y, 0.2f);
    EXPECT_NEAR(offset.z, -track.finalCameraOffset.z, 0.2f);
    // The flight is over at the hit, although the replay itself goes on with the X-ray and the
    // fall.
    EXPECT_FALSE(controller->IsFlying());
}

TEST_F(FinalBulletControllerTest, AfterTheHitTheExitsRunInRealTimeAndTheLookFreezesAfterGameTime) {
    bool hit = false;
    controller->Activate(bullet->GetTransform(), target, [&] { hit = true; });
    for (int i = 0; i < 3000 && !hit; ++i) {
        Step();
    }
    ASSERT_TRUE(hit);
    // Both clocks are noted because the exits are timed in real time and the look freeze in game
    // time. At a scale of 0.05, one real second is only 0.05 s of game time.
    const double hitAt = world.GetTime().RealTime();
    const double hitGame = world.GetTime().GameTime();
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(TimeScale(), 0.05f) << "held until 1.25 s of real time";
    EXPECT_TRUE(Active(controller->xRayView.Get()));
    // Brings the real time since the hit to about 1.3 s, just past the 1.25 s at which slow motion
    // starts to end but before the window closes.
    StepSeconds(0.1);
    EXPECT_TRUE(slowMotion->IsAnimating()) << "the exit animation has started";
    // The window closes after 1.33 s (no animator here, so at once); the camera goes with it.
    StepSeconds(0.1);
    // About 1.4 s after the hit, so the 1.33 s mark has been crossed.
    EXPECT_FALSE(Active(controller->xRayView.Get()));
    EXPECT_FALSE(Active(controller->xRayCamera.Get()));
    // Guards the waits above: if the steps had taken longer in real time, the checks would not pin
    // down the moments they claim to.
    EXPECT_LT(world.GetTime().RealTime() - hitAt, 1.6);

    game::CharacterPoints* points = boss->GetPoints();
    engine::Transform* finalLook = (*points)[game::CharacterPointName::FinalLook];
    // With the window gone the eyes go after the falling body, until the look freezes.
    const glm::vec3 struck = lookPoint->Position();
    // Waits on the game clock, as the delay is counted there, and stops 0.05 s early to see the
    // look point while it still follows.
    while (world.GetTime().GameTime() - hitGame < game::FinalBulletController::FinalLookFreezeDelay - 0.05) {
        Step();
    }
    EXPECT_EQ(finalCamera->lookAt.Get(), lookPoint);
    // The look point has to have closed a good part of the gap: if the struck point is 1 unit from
    // the final look, it must now be within 0.7.
    EXPECT_LT(glm::distance(lookPoint->Position(), finalLook->Position()),
              0.7f * glm::distance(struck, finalLook->Position()))
        << "still following the body";
    StepSeconds(0.2);
    EXPECT_EQ(finalCamera->lookAt.Get(), lookPoint);
    const glm::vec3 frozen = lookPoint->Position();
    StepSeconds(1.0);
    // Compared exactly over a full second: even a slow drift after the body would fail.
    EXPECT_EQ(lookPoint->Position(), frozen);
    EXPECT_TRUE(Active(finalCamera)) << "the final camera stays until Reset";
    EXPECT_TRUE(bone->IsCrashed()) << "the bone stays broken until Reset";
}

// A tap during the flight, or while the X-ray is open, lands on the fall at once.
class FinalBulletSkipTest : public FinalBulletControllerTest, public testing::WithParamInterface<bool> {};

// The parameter chooses the moment of the tap: true in mid-flight, false once the bullet has
// struck and the X-ray is open. Both must end in the same state, so the checks after the tap are
// shared.
TEST_P(FinalBulletSkipTest, ATapSkipsToTheFallAtNormalSpeed) {
    const bool duringFlight = GetParam();
    bool hit = false;
    controller->Activate(bullet->GetTransform(), target, [&] { hit = true; });
    Step(5);
    // For the later case the flight first runs to its end, with the same limit on steps as in the
    // other tests.
    if (!duringFlight) {
        for (int i = 0; i < 3000 && !hit; ++i) {
            Step();
        }
        ASSERT_TRUE(Active(controller->xRayView.Get()));
    }
    // IsPlaying covers the flight and the time after the hit, whereas IsFlying is already false at
    // the X-ray.
    ASSERT_TRUE(controller->IsPlaying());
    EXPECT_FALSE(controller->Skipped());
    // Only queues the touch; the controller gets to see it in the step that follows.
    world.Get<engine::Input>().Events().PushTouchDown(0, {100.0f, 100.0f});
    Step();
    EXPECT_TRUE(controller->Skipped());
    // Skipping shortens the flight but does not leave out the hit: the callback runs and the boss
    // dies even when the bullet was still on its way.
    EXPECT_TRUE(hit) << "the bullet has struck";
    EXPECT_FALSE(controller->IsFlying());
    EXPECT_FALSE(boss->IsAlive());
    // Normal speed is back within the single step, without an exit animation being played out.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Active(controller->xRayView.Get()));
    EXPECT_FALSE(Active(controller->xRayCamera.Get()));
    EXPECT_TRUE(Active(finalCamera)) << "the fall";
    controller->Reset();
    // Reset also clears the skipped mark, so it does not carry over into the next replay.
    EXPECT_FALSE(controller->Skipped());
    EXPECT_FALSE(controller->IsPlaying());
}

// Bool supplies false and true, and the function turns them into readable test names in place of
// numbers.
INSTANTIATE_TEST_SUITE_P(When, FinalBulletSkipTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& when) {
                             return when.param ? "DuringTheFlight" : "AtTheXRay";
                         });

TEST_F(FinalBulletControllerTest, ResetReturnsToIdleTwiceOverAndStopsAShotInFlight) {
    bool hit = false;
    controller->Activate(bullet->GetTransform(), target, [&] { hit = true; });
    Step(5);
    // Makes sure that Reset really interrupts a flight; after the hit this would be another case.
    ASSERT_TRUE(controller->IsFlying());
    controller->Reset();
    Step();
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // The physics step has to return to its default together with the time scale, or physics would
    // keep running at the slow motion's step length.
    EXPECT_FLOAT_EQ(world.GetTime().FixedDeltaTime(), game::SlowMotionController::DefaultFixedDeltaTime);
    EXPECT_FALSE(Active(finalCamera));
    EXPECT_FALSE(Active(follower));
    EXPECT_FALSE(follower->IsActive());
    EXPECT_EQ(controller->TrackConfigurator(), nullptr) << "the path object is gone";
    EXPECT_FALSE(controller->IsFlying());

    // Now everything is already idle and the path is gone, so a second Reset has to cope with
    // having nothing to undo.
    controller->Reset();
    Step();
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(controller->TrackConfigurator(), nullptr);

    // The cut-short flight never lands on the next level's boss.
    StepSeconds(3.0);
    // Three seconds at normal speed are six times the flight's 0.5 s, so a flight that was still
    // running would have landed by now.
    EXPECT_FALSE(hit);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(FinalBulletControllerTest, ATargetWithoutABoneIsKilledPlainlyWithoutAReplay) {
    // A body part straight under the boss's root: no Bone above it.
    engine::SceneObject& loose = scene().CreateObject("Loose", &bossObject->GetTransform());
    loose.AddComponent<engine::SphereCollider>();
    auto* looseBody = loose.AddComponent<engine::Rigidbody>();
    // Kinematic, so the part stays where it is under the boss instead of falling.
    looseBody->SetIsKinematic(true);
    int calls = 0;
    controller->Activate(bullet->GetTransform(), looseBody, [&] { ++calls; });
    // The callback has already run when Activate returns, as no step has been made since.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(boss->IsAlive()) << "the level can still end";
    // The bullet goes straight back to the pool, since with no replay nobody would carry it to its
    // target.
    EXPECT_TRUE(bullet->isPushed) << "the bullet neither flies on nor strikes";
    EXPECT_FALSE(Active(follower));
    EXPECT_EQ(controller->TrackConfigurator(), nullptr);
    Step(30);
    // Thirty steps later nothing has started belatedly: time runs normally and the final camera is
    // still off.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Active(finalCamera));
    EXPECT_TRUE(world.GetLog().HasCaptured("can't replay the shot"));
}

TEST_F(FinalBulletControllerTest, NoTargetAtAllIsLoggedAndTheCallbackStillRuns) {
    int calls = 0;
    controller->Activate(bullet->GetTransform(), nullptr, [&] { ++calls; });
    // The callback runs even here, so a caller that waits for it to continue is not left hanging.
    EXPECT_EQ(calls, 1);
    // Without a struck body there is nothing that leads to the boss, so unlike in the case without
    // a bone it stays alive.
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_TRUE(bullet->isPushed);
    Step(5);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

}  // namespace

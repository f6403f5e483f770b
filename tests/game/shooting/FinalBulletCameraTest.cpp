// The last shot's camera pieces: the dolly ride, the X-ray window's close and the still X-ray picture.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/shooting/CameraTrackFollower.h"
#include "game/shooting/XRayMaskContentStabilizer.h"
#include "game/shooting/XRayView.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

// A dolly camera, a straight path and something to look at. The follower does not place the camera
// itself: it advances the dolly's path position, and the tests read that value back.
class CameraTrackFollowerTest : public testing_support::WorldFixture {
protected:
    CameraTrackFollowerTest() {
        engine::SceneObject& object = scene().CreateObject("Follower");
        camera = object.AddComponent<engine::VirtualCamera>();
        camera->body = engine::BodyStage::TrackedDolly;
        camera->aim = engine::AimStage::LookAt;
        follower = object.AddComponent<game::CameraTrackFollower>();
        follower->camera = camera;
        // A one-second ride makes progress equal to the elapsed game seconds.
        follower->followDuration = 1.0f;
        follower->followEase = engine::Ease::EaseInQuad;
        engine::SceneObject& pathObject = scene().CreateObject("Path");
        path = pathObject.AddComponent<engine::DollyPath>();
        // Two waypoints form a single segment, so the path position runs from 0 to 1 and can be
        // compared directly with the eased progress.
        path->SetWaypoints({{0, 0, 0}, {0, 0, 10}});
        lookAt = &scene().CreateObject("Bullet").GetTransform();
    }
    float PathPosition() const { return camera->dolly.pathPosition; }

    engine::VirtualCamera* camera = nullptr;
    game::CameraTrackFollower* follower = nullptr;
    engine::DollyPath* path = nullptr;
    engine::Transform* lookAt = nullptr;
};

TEST_F(CameraTrackFollowerTest, RidesThePathOnceAlongTheEaseInGameTime) {
    follower->Setup(path, lookAt);
    EXPECT_EQ(camera->dolly.path.Get(), path);
    EXPECT_EQ(camera->lookAt.Get(), lookAt);
    Step(10);
    EXPECT_FLOAT_EQ(PathPosition(), 0.0f) << "nothing moves before Activate";

    follower->Activate();
    // Half speed: a quarter of the ride after half a second of real time.
    world.GetTime().SetTimeScale(0.5f);
    Step(30);
    EXPECT_NEAR(follower->Progress(), 0.25f, 1e-3f);
    // The quadratic ease-in squares the progress: 0.25 x 0.25 = 0.0625.
    EXPECT_NEAR(PathPosition(), engine::Evaluate(engine::Ease::EaseInQuad, 0.25f), 1e-3f);
    EXPECT_LT(PathPosition(), 0.25f) << "the ease-in lags behind the linear progress";

    world.GetTime().SetTimeScale(1.0f);
    // A further second on top of the 0.25 s already ridden would overshoot to 1.25, so this also
    // covers the clamp at the end.
    Step(60);
    EXPECT_FLOAT_EQ(follower->Progress(), 1.0f) << "the ride stops at the last waypoint";
    EXPECT_FLOAT_EQ(PathPosition(), 1.0f);
}

TEST_F(CameraTrackFollowerTest, ResetStopsTheRideAndDropsItsTargets) {
    follower->Setup(path, lookAt);
    // Setup is given no follow target, so one is set by hand to give Reset something to clear.
    camera->follow = lookAt;
    follower->Activate();
    Step(20);
    ASSERT_GT(PathPosition(), 0.0f);
    follower->Reset();
    EXPECT_FALSE(follower->IsActive());
    EXPECT_FLOAT_EQ(PathPosition(), 0.0f);
    EXPECT_EQ(camera->lookAt.Get(), nullptr);
    EXPECT_EQ(camera->follow.Get(), nullptr);
    // Stepping on after Reset shows that the ride has really stopped and was not just set back
    // once.
    Step(20);
    EXPECT_FLOAT_EQ(PathPosition(), 0.0f);

    // Switched on again it starts from the first waypoint.
    follower->Activate();
    // The ride has to be under way before the object is toggled, otherwise a position of 0 would
    // prove nothing.
    Step(20);
    camera->Object().SetActive(false);
    camera->Object().SetActive(true);
    EXPECT_FLOAT_EQ(PathPosition(), 0.0f);
}

TEST_F(CameraTrackFollowerTest, SetLookTargetTurnsTheCamera) {
    follower->Setup(path, lookAt);
    engine::Transform& hitPoint = scene().CreateObject("HitPoint").GetTransform();
    // Replaces the target given to Setup without touching the path, so the view can change in the
    // middle of a ride.
    follower->SetLookTarget(&hitPoint);
    EXPECT_EQ(camera->lookAt.Get(), &hitPoint);
}

// Nests the picture in the mask and the mask in the window. The picture inherits whatever the mask
// does, so the stabilizer, driven by the window's snapper, writes the opposite scale and offset
// into the picture to keep it still on screen.
class XRayMaskContentStabilizerTest : public testing_support::WorldFixture {
protected:
    XRayMaskContentStabilizerTest() {
        engine::SceneObject& window = scene().CreateObject("XRayWindow");
        window.AddComponent<engine::RectTransform>();
        snap = window.AddComponent<game::SnapUiToWorldPoint>();
        engine::SceneObject& maskObject = scene().CreateObject("Mask", &window.GetTransform());
        mask = maskObject.AddComponent<engine::RectTransform>();
        engine::SceneObject& pictureObject = scene().CreateObject("Picture", &maskObject.GetTransform());
        picture = pictureObject.AddComponent<engine::RectTransform>();
        stabilizer = maskObject.AddComponent<game::XRayMaskContentStabilizer>();
        stabilizer->textureTransform = picture;
        stabilizer->snap = snap;
        // Re-enable so it listens to the snapper it was just given.
        stabilizer->SetEnabled(false);
        stabilizer->SetEnabled(true);
    }

    game::SnapUiToWorldPoint* snap = nullptr;
    engine::RectTransform* mask = nullptr;
    engine::RectTransform* picture = nullptr;
    game::XRayMaskContentStabilizer* stabilizer = nullptr;
};

TEST_F(XRayMaskContentStabilizerTest, EverySnapCountersTheMasksScaleAndPosition) {
    mask->GetTransform().SetLocalScale({2, 2, 1});
    mask->anchoredPosition = {100, -50};
    // Changing the mask alone does nothing to the picture; the correction is made when the snapper
    // reports a snap.
    snap->Snap();
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().y, 0.5f);
    // The picture's offset is multiplied by the mask's scale, so it is the negated mask offset
    // divided by that scale: -100 / 2 = -50, which the mask turns back into -100. In y, 50 / 2 =
    // 25.
    EXPECT_FLOAT_EQ(picture->anchoredPosition.x, -50.0f);
    EXPECT_FLOAT_EQ(picture->anchoredPosition.y, 25.0f);

    // The window grows on: the picture follows at the next snap.
    mask->GetTransform().SetLocalScale({4, 4, 1});
    snap->Snap();
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().y, 0.25f);
    // The same offset at scale 4: -100 / 4 = -25.
    EXPECT_FLOAT_EQ(picture->anchoredPosition.x, -25.0f);
}

TEST_F(XRayMaskContentStabilizerTest, AFlatMaskOrADisabledStabilizerLeavesThePicture) {
    picture->anchoredPosition = {7, 8};
    mask->anchoredPosition = {100, 100};
    // A y scale of 0 has no inverse, so the correction cannot be worked out.
    mask->GetTransform().SetLocalScale({1, 0, 1});
    snap->Snap();
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().y, 1.0f);
    // The x axis could be countered on its own, giving -100, yet it keeps its 7: the picture is
    // left alone as a whole.
    EXPECT_FLOAT_EQ(picture->anchoredPosition.x, 7.0f);

    mask->GetTransform().SetLocalScale({2, 2, 1});
    // The mask can be countered again by now, so an unchanged picture can only mean that the
    // stabilizer did not run.
    stabilizer->SetEnabled(false);
    snap->Snap();
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().y, 1.0f) << "no longer listening";
}

// The window's animator from a small content folder: "Open" by default, "Hide" 0.5 s long.
class XRayViewTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Open is 1 s long and Hide 0.5 s, so a wait taken from the wrong state would show up as a
        // late callback.
        Write("anim/Open.json", R"({"asset": "AnimationClip", "length": 1.0, "loop": true,
            "curves": [{"path": "Lens", "scale": [{"time": 0, "value": [1, 1, 1]}]}]})");
        Write("anim/Hide.json", R"({"asset": "AnimationClip", "length": 0.5, "loop": false,
            "curves": [{"path": "Lens", "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [0, 0, 1]}]}]})");
        Write("anim/Window.json", R"({"asset": "AnimatorController", "layers": [{"name": "Base Layer",
            "defaultState": "Open", "states": [{"name": "Open", "clip": "anim/Open"},
            {"name": "Hide", "clip": "anim/Hide"}]}]})");
        // The types have to be registered and the files written before Load, which reads both.
        engine::RegisterEngineTypes(types);
        content = std::make_unique<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content->Load(dir.Path()));
        engine::SceneObject& window = scene().CreateObject("XRayWindow");
        // The name must match the "Lens" path in the clips' curves, which is how they find the
        // object they scale.
        scene().CreateObject("Lens", &window.GetTransform());
        window.AddComponent<engine::RectTransform>();
        animator = window.AddComponent<engine::Animator>();
        animator->SetController(content->Get<engine::AnimatorController>("anim/Window"));
        window.AddComponent<game::SnapUiToWorldPoint>();
        view = window.AddComponent<game::XRayView>();
        Step();
    }
    // An output stream does not create missing folders, so they are made first. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before it is
    // loaded.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file) << text;
    }

    testing_support::TempDir dir{"longshot-xray"};
    engine::TypeRegistry types;
    // Declared after types so that it is destroyed first; the registry it was built with outlives
    // it.
    std::unique_ptr<engine::ContentDatabase> content;
    engine::Animator* animator = nullptr;
    game::XRayView* view = nullptr;
};

TEST_F(XRayViewTest, HideWaitsTheLengthOfTheHideState) {
    ASSERT_NE(view->Snapper(), nullptr);
    int finished = 0;
    // A counter, not a flag, so that a callback running twice is caught too.
    view->Hide([&] { ++finished; });
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    StepSeconds(0.4);
    EXPECT_EQ(finished, 0) << "the state is 0.5 s long";
    // At 0.4 s the callback must still be waiting; this takes the total past 0.6 s, beyond the 0.5
    // s state.
    StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(XRayViewTest, AWindowClosedMeanwhileNeverCallsBackAndNoCallbackIsFine) {
    int finished = 0;
    view->Hide([&] { ++finished; });
    Step();
    // Closing the window in the middle of the hide drops the wait, so code that relies on the
    // callback must not expect it after switching the window off.
    view->Object().SetActive(false);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 0);

    view->Object().SetActive(true);
    view->Hide(nullptr);
    StepSeconds(1.0);
    // With no callback the state is still played. Hide does not loop and has no transition out, so
    // it is still the current state after its 0.5 s.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
}

}  // namespace

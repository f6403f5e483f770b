/*
 * Checks that a UI element stays over a projected world point, shifted by an offset, whichever of
 * the two update timings is used. Stepping a frame lets the snapper project the point, place the
 * element and raise its Snapped signal, which the fixture counts. Expected positions are computed
 * from the same camera instead of being written as numbers, so they do not depend on its field of
 * view. The rest covers a window's first frame, missing points, points behind the camera and the
 * snap point components.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/SnapPoint.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "game/ui/UiScreenPosition.h"

namespace {

using game::SnapUiToWorldPoint;
using game::SnapUpdateMethod;

// A reference-sized screen, a main camera at the origin looking down +Z driven by a brain (so the rig
// raises its camera-updated notification), and a centred UI element.
class SnapUiToWorldPointTest : public ui_test::UiFixture {
protected:
    SnapUiToWorldPointTest() {
        // At this size one canvas unit is one screen pixel, so the element's offset can be added
        // straight to a projected position.
        SetScreen(1080, 1920);
        auto& view = scene().CreateObject("Main Camera");
        view.SetTag(engine::Camera::MainCameraTag);
        camera = view.AddComponent<engine::Camera>();
        view.AddComponent<engine::CameraBrain>();
        scene().CreateObject("Shot").AddComponent<engine::VirtualCamera>();
        element = &Element("Window", {0, 0}, {100, 100});
        // With centred anchors and pivot, an anchored position of zero is the middle of the
        // screen.
        element->anchorMin = element->anchorMax = glm::vec2(0.5f);
        element->pivot = glm::vec2(0.5f);
        point = &scene().CreateObject("Point").GetTransform();
        point->SetPosition({2, 1, 10});
    }

    // The snapper is configured while inactive, so the update method and the element are set
    // before it first runs. It has no point yet; tests that need one call SetPoint afterwards.
    SnapUiToWorldPoint& MakeSnapper(SnapUpdateMethod method) {
        auto& object = scene().CreateObject("Snapper");
        object.SetActive(false);
        auto* snapper = object.AddComponent<SnapUiToWorldPoint>();
        snapper->snapUpdateMethod = method;
        snapper->ui = element;
        snapper->uiOffset = {10, -20, 0};
        object.SetActive(true);
        snapped = snapper->Snapped().Connect([this] { ++snaps; });
        return *snapper;
    }
    glm::vec2 Expected() const {
        // The offset repeats the one given in MakeSnapper, so the two have to change together.
        return glm::vec2(camera->WorldToScreenPoint(point->Position())) + glm::vec2(10, -20);
    }

    engine::Camera* camera = nullptr;
    engine::RectTransform* element = nullptr;
    engine::Transform* point = nullptr;
    engine::ScopedConnection snapped;
    int snaps = 0;
};

TEST_F(SnapUiToWorldPointTest, BothUpdateMethodsPlaceTheElementOverThePointPlusTheOffset) {
    for (SnapUpdateMethod method :
         {SnapUpdateMethod::AfterCameraUpdate, SnapUpdateMethod::AfterFrameUpdates}) {
        // Back to the centre, so the second method cannot pass on a position left behind by the
        // first.
        element->anchoredPosition = glm::vec2(0.0f);
        SnapUiToWorldPoint& snapper = MakeSnapper(method);
        snapper.SetPoint(point);
        // Cleared right before the frame, so the check below proves exactly one snap per frame.
        snaps = 0;
        Step();
        const glm::vec2 at = game::UiScreenPosition::Of(*element);
        EXPECT_NEAR(at.x, Expected().x, 1e-2f) << static_cast<int>(method);
        EXPECT_NEAR(at.y, Expected().y, 1e-2f) << static_cast<int>(method);
        EXPECT_EQ(snaps, 1) << static_cast<int>(method);
        // Removes this snapper before the next one is made, since both would drive the same
        // element.
        snapper.Object().Destroy();
        Step();
    }
}

TEST_F(SnapUiToWorldPointTest, AWindowThatComesOnForTheFirstTimeLandsOverThePointInItsFirstFrame) {
    // A screen-wide window that has been off since the start, its element centred in it: the layout has
    // never placed the window when the snapper first converts the point.
    auto& window = scene().CreateObject("Window", &canvasObject->GetTransform());
    window.SetActive(false);
    auto* windowRect = window.AddComponent<engine::RectTransform>();
    windowRect->anchorMin = glm::vec2(0.0f);
    windowRect->anchorMax = glm::vec2(1.0f);
    windowRect->sizeDelta = glm::vec2(0.0f);
    auto& lens = scene().CreateObject("Lens", &window.GetTransform());
    auto* lensRect = lens.AddComponent<engine::RectTransform>();
    lensRect->sizeDelta = {380, 380};
    auto* snapper = window.AddComponent<SnapUiToWorldPoint>();
    snapper->ui = lensRect;
    snapper->SetPoint(point);
    Step();
    // Guards the premise: if the layout had already placed the window, the first-frame case would
    // not be tested at all.
    ASSERT_FALSE(windowRect->Resolved());

    window.SetActive(true);
    // A single frame, so a position that becomes right one frame late fails.
    Step();
    const glm::vec2 expected(camera->WorldToScreenPoint(point->Position()));
    const glm::vec2 at = game::UiScreenPosition::Of(*lensRect);
    EXPECT_NEAR(at.x, expected.x, 1e-2f);
    EXPECT_NEAR(at.y, expected.y, 1e-2f);
}

TEST_F(SnapUiToWorldPointTest, SnappedIsRaisedEvenWithNoPointToFollow) {
    MakeSnapper(SnapUpdateMethod::AfterCameraUpdate);
    Step(3);
    // One signal per frame for three frames, so listeners can rely on it even while the element
    // stays put.
    EXPECT_EQ(snaps, 3);
    EXPECT_EQ(element->anchoredPosition, glm::vec2(0.0f));
}

TEST_F(SnapUiToWorldPointTest, APointBehindTheCameraLeavesTheElementWhereItWas) {
    SnapUiToWorldPoint& snapper = MakeSnapper(SnapUpdateMethod::AfterFrameUpdates);
    snapper.SetPoint(point);
    Step();
    const glm::vec2 before = element->anchoredPosition;
    // Behind the camera a projection comes out mirrored, and following it would throw the element
    // to the wrong side.
    point->SetPosition({2, 1, -10});
    Step();
    EXPECT_EQ(element->anchoredPosition, before);
    // Both frames raised the signal, including the one that left the element alone.
    EXPECT_EQ(snaps, 2);
    // Back in front it follows again.
    point->SetPosition({-2, 0, 10});
    Step();
    EXPECT_NEAR(game::UiScreenPosition::Of(*element).x, Expected().x, 1e-2f);
    snapper.ResetPoint();
    Step();
    // Four frames, four signals: dropping the point does not silence the snapper.
    EXPECT_EQ(snaps, 4);
}

TEST_F(SnapUiToWorldPointTest, SnapPointsGiveScreenPositions) {
    auto& uiPoint = scene().CreateObject("Hand", &canvasObject->GetTransform());
    auto* rect = uiPoint.AddComponent<engine::RectTransform>();
    // Anchored to the lower left corner at scale 1, the anchored position equals the screen
    // position in pixels.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = {300, 400};
    auto* fromUi = uiPoint.AddComponent<game::SnapPointUI>();
    auto* fromWorld = scene().CreateObject("World").AddComponent<game::SnapPointWorldToUI>();
    fromWorld->worldPoint = point;
    fromWorld->camera = camera;
    Step();
    EXPECT_NEAR(fromUi->Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(fromUi->Position().y, 400.0f, 1e-3f);
    const glm::vec3 expected = camera->WorldToScreenPoint(point->Position());
    EXPECT_NEAR(fromWorld->Position().x, expected.x, 1e-3f);
    // The z of a screen point is its distance along the camera's view, here the point's own z
    // because the camera is at the origin looking down +Z.
    EXPECT_NEAR(fromWorld->Position().z, 10.0f, 1e-3f);
}

}  // namespace

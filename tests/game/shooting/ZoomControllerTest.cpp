/*
 * Checks how the zoom controller switches between the default camera and the scope camera, using
 * the rig, cameras and input helpers of the shared aim fixture. Tests call StartAiming before they
 * exercise the controller. Zooming in is a direct call, while zooming out comes from a press and
 * release sent through the input handler. The probe records what the controller reports when a
 * release arrives, so one test can pin the order of the release listeners.
 */
#include <string>
#include <vector>

#include "tests/game/shooting/AimControllerFixture.h"

namespace {

using aim_test::AimControllerFixture;

// Stands in for the shoot controller: a release listener on the rig that fires only while zoomed.
class ReleaseProbe : public engine::Component {
public:
    // Must be set before the first release, because Up dereferences it.
    engine::Ref<game::ZoomController> zoom;
    std::vector<bool> zoomedAtRelease;

protected:
    void OnEnable() override { game::InputHandler::OnUp(GetWorld()).Subscribe(this, &ReleaseProbe::Up); }
    void OnDisable() override { game::InputHandler::OnUp(GetWorld()).Unsubscribe(this, &ReleaseProbe::Up); }

private:
    // Adds one entry per release, so comparing the whole vector also checks how many releases were
    // heard.
    void Up(game::InputResult) { zoomedAtRelease.push_back(zoom->IsZoomed()); }
};

class ZoomControllerTest : public AimControllerFixture {};

TEST_F(ZoomControllerTest, LoadCopiesTheDefaultAxesAndStartsNotZoomed) {
    StartAiming();
    EXPECT_FALSE(zoom->IsZoomed());
    EXPECT_EQ(zoom->CurrentCamera(), &defaultCamera->pov);
    EXPECT_FALSE(onZoom->ActiveSelf());
    const engine::AimAxis& pan = zoomCamera->pov.horizontal;
    EXPECT_FLOAT_EQ(pan.minValue, -30.0f);
    EXPECT_FLOAT_EQ(pan.maxValue, 30.0f);
    EXPECT_FALSE(pan.wrap);
    EXPECT_FLOAT_EQ(pan.value, 5.0f);
    EXPECT_FLOAT_EQ(zoomCamera->pov.vertical.maxValue, 20.0f);
}

TEST_F(ZoomControllerTest, ZoomRaisesTheScopeCameraAndAReleaseLowersIt) {
    StartAiming();
    EXPECT_EQ(brain->ActiveCamera(), defaultCamera);

    zoom->Zoom();
    Step();
    EXPECT_TRUE(zoom->IsZoomed());
    EXPECT_EQ(brain->ActiveCamera(), zoomCamera);
    EXPECT_FLOAT_EQ(zoom->ZoomValue(), 15.0f);
    EXPECT_EQ(zoom->CurrentCamera(), &zoomCamera->pov);
    EXPECT_FALSE(zoomButton->ActiveSelf());
    EXPECT_TRUE(zoomView->ActiveSelf());
    EXPECT_TRUE(onZoom->ActiveSelf());
    EXPECT_TRUE(reticle->ActiveSelf());
    EXPECT_FALSE(defaultAim->Object().ActiveSelf());

    Press({500, 800});
    Release();
    EXPECT_FALSE(zoom->IsZoomed());
    EXPECT_FALSE(zoomCamera->Object().ActiveSelf());
    EXPECT_TRUE(defaultCamera->Object().ActiveSelf());
    EXPECT_EQ(brain->ActiveCamera(), defaultCamera);
    EXPECT_TRUE(zoomButton->ActiveSelf());
    EXPECT_FALSE(zoomView->ActiveSelf());
    EXPECT_FALSE(onZoom->ActiveSelf());
    EXPECT_FALSE(reticle->ActiveSelf());
    // Zooming out does not bring the normal crosshair back.
    EXPECT_FALSE(defaultAim->Object().ActiveSelf());
}

TEST_F(ZoomControllerTest, SwitchingViewsKeepsTheAimPoint) {
    StartAiming();
    zoom->Zoom();
    Press({500, 800});
    DragBy({200, 100});
    const float pan = zoomCamera->pov.horizontal.value;
    const float tilt = zoomCamera->pov.vertical.value;
    // Both cameras start at a pan of 5, so the drag must really move it; otherwise the comparisons
    // after the release would pass even if nothing were copied back.
    ASSERT_NE(pan, 5.0f);
    Release();
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, pan);
    EXPECT_FLOAT_EQ(defaultCamera->pov.vertical.value, tilt);

    // Changed while zoomed out, so the next Zoom has to carry -12 into the scope rather than reuse
    // the angle left by the drag.
    defaultCamera->pov.horizontal.value = -12.0f;
    zoom->Zoom();
    EXPECT_FLOAT_EQ(zoomCamera->pov.horizontal.value, -12.0f);
    // A second Zoom while zoomed must not pull the scope back to the stale default angles.
    zoomCamera->pov.horizontal.value = 7.0f;
    zoom->Zoom();
    EXPECT_FLOAT_EQ(zoomCamera->pov.horizontal.value, 7.0f);
}

TEST_F(ZoomControllerTest, ARigListenerOfDefaultOrderHearsTheReleaseWhileTheScopeIsStillUp) {
    // Listed after the zoom controller on the same object; a loaded scene still enables it first.
    auto* probe = rig->AddComponent<ReleaseProbe>();
    probe->zoom = zoom;
    StartAiming();
    // Declared before the connection and so destroyed after it, which keeps the lambda's reference
    // valid for as long as the connection lives.
    std::vector<bool> lateListener;
    auto connection = game::InputHandler::OnUp(world).Connect(
        [&](game::InputResult) { lateListener.push_back(zoom->IsZoomed()); });

    zoom->Zoom();
    Press({500, 800});
    Release();
    EXPECT_EQ(probe->zoomedAtRelease, std::vector<bool>{true});
    // One subscribed after the zoom controller sees the scope already down.
    EXPECT_EQ(lateListener, std::vector<bool>{false});
    EXPECT_FALSE(zoom->IsZoomed());
}

TEST_F(ZoomControllerTest, ShowAimPicksTheCrosshairOfTheCurrentView) {
    StartAiming();
    zoom->ShowAim();
    EXPECT_FALSE(reticle->ActiveSelf());
    zoom->Zoom();
    // Zoom has already switched the reticle on; it is turned off by hand so that only ShowAim can
    // account for it being active again.
    reticle->SetActive(false);
    zoom->ShowAim();
    EXPECT_TRUE(reticle->ActiveSelf());
}

TEST_F(ZoomControllerTest, ZoomValueIsTheScopeLensKeptWithinALensRange) {
    StartAiming();
    zoom->SetZoomValue(22.5f);
    EXPECT_FLOAT_EQ(zoomCamera->lens.fieldOfView, 22.5f);
    // Values outside the range are clamped, not refused: 0 becomes 1 and 500 becomes 179, while
    // 22.5 above passes unchanged.
    zoom->SetZoomValue(0.0f);
    EXPECT_FLOAT_EQ(zoomCamera->lens.fieldOfView, 1.0f);
    zoom->SetZoomValue(500.0f);
    EXPECT_FLOAT_EQ(zoomCamera->lens.fieldOfView, 179.0f);
}

}  // namespace

/*
 * Checks how drags, zoom and recoil move the aim, reading the result from the pan and tilt axes of
 * the default and zoom cameras. Input goes in as mouse events, each followed by a frame step, so a
 * check right after a drag sees that frame's outcome. The controller needs the rig awake, the zoom
 * controller loaded, then its own Load and Activate; StartAiming does this in order, and one test
 * runs the steps by hand to look between them.
 */
#include "tests/game/shooting/AimControllerFixture.h"

namespace {

using aim_test::AimControllerFixture;

class AimControllerTest : public AimControllerFixture {};

TEST_F(AimControllerTest, DragMovesPanAndTiltBySensitivityInTheSameFrame) {
    StartAiming();
    Press({500, 800});
    DragBy({100, -50});
    // Right raises the pan, down (negative y) raises the tilt.
    EXPECT_NEAR(defaultCamera->pov.horizontal.value, 5.0f + 100.0f * PanPerPixel * DefaultSensitivity, 1e-4f);
    // 50 pixels down at sensitivity 0.1 add 5, taking the tilt from 2 to 7.
    EXPECT_NEAR(defaultCamera->pov.vertical.value, 2.0f + 50.0f * DefaultSensitivity, 1e-4f);
}

TEST_F(AimControllerTest, HoldingStillLeavesTheAimWhereItIs) {
    StartAiming();
    Press({500, 800});
    Step(10);
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, 5.0f);
    EXPECT_FLOAT_EQ(defaultCamera->pov.vertical.value, 2.0f);
}

TEST_F(AimControllerTest, DraggingPastALimitStopsThereAndDraggingBackLeavesAtOnce) {
    StartAiming();
    Press({500, 800});
    DragBy({1000, 0});
    DragBy({0, -1000});
    // The second drag alone asks for 1000 x 0.1 = 100 of tilt, far past the limit of 20.
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, 30.0f);
    EXPECT_FLOAT_EQ(defaultCamera->pov.vertical.value, 20.0f);
    DragBy({-50, 30});
    EXPECT_NEAR(defaultCamera->pov.horizontal.value, 30.0f - 50.0f * PanPerPixel * DefaultSensitivity, 1e-4f);
    // The overshoot must not be stored: 30 pixels back give 20 - 3 = 17 at once, whereas a
    // remembered excess would keep the tilt at 20.
    EXPECT_NEAR(defaultCamera->pov.vertical.value, 20.0f - 30.0f * DefaultSensitivity, 1e-4f);
}

TEST_F(AimControllerTest, ZoomedDragUsesTheZoomSensitivityOnTheScopeCamera) {
    StartAiming();
    zoom->Zoom();
    Press({500, 800});
    DragBy({0, -100});
    EXPECT_FLOAT_EQ(aim->CurrentSensitivity(), ZoomSensitivity);
    // The scope camera starts from the default camera's tilt of 2, so the result is 2 + 100 x 0.02
    // = 4.
    EXPECT_NEAR(zoomCamera->pov.vertical.value, 2.0f + 100.0f * ZoomSensitivity, 1e-4f);
    EXPECT_FLOAT_EQ(defaultCamera->pov.vertical.value, 2.0f);
}

TEST_F(AimControllerTest, NothingMovesBeforeActivateOrAfterDeactivate) {
    WakeRig();
    zoom->Load({defaultCamera, zoomCamera});
    aim->Load();
    Press({500, 800});
    DragBy({100, 100});
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, 5.0f);
    // Ends the first drag, so the press after Deactivate begins a new one.
    Release();

    aim->Activate();
    aim->Deactivate();
    Press({500, 800});
    DragBy({100, 100});
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, 5.0f);
}

TEST_F(AimControllerTest, DisablingRemovesEverySubscription) {
    StartAiming();
    aim->Activate();  // a second, unpaired subscription
    aim->SetEnabled(false);
    Press({500, 800});
    DragBy({100, 0});
    EXPECT_FLOAT_EQ(defaultCamera->pov.horizontal.value, 5.0f);
}

TEST_F(AimControllerTest, RecoilKicksAtOnceAndReturnsExactlyOverTheBackDuration) {
    StartAiming();
    aim->StartRecoil();
    EXPECT_FLOAT_EQ(defaultCamera->pov.vertical.value, 2.0f - 3.0f);
    Step(15);  // a quarter second: about half way back
    // Half of the kick of 3 is left, so the tilt is near 0.5. The return covers about 0.1 per
    // frame, and the tolerance allows roughly one frame either way.
    EXPECT_NEAR(defaultCamera->pov.vertical.value, 2.0f - 1.5f, 0.11f);
    // 45 frames in all, or 0.75 s, is well past the 0.5 s return.
    Step(30);
    EXPECT_NEAR(defaultCamera->pov.vertical.value, 2.0f, 1e-4f);
}

TEST_F(AimControllerTest, APressPicksUpTheRecoilSoTheNextDragStartsFromIt) {
    StartAiming();
    aim->StartRecoil();
    Press({500, 800});
    // The kicked tilt, not the tilt of before the kick (the return then goes on from there).
    EXPECT_FLOAT_EQ(aim->TargetValues().y, 2.0f - 3.0f);
}

}  // namespace

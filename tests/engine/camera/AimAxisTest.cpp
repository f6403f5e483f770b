/*
 * Exercises the angle axis on its own and then inside a virtual camera. An axis turns input into
 * speed, integrates it over the time given to Update, and wraps or clamps the result to its range.
 * The camera tests set the pan and tilt axes of a PovStage, step the world and read the direction
 * of the main camera, which follows the live virtual camera.
 */
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "engine/camera/AimAxis.h"
#include "engine/camera/PovStage.h"

namespace {

using engine::AimAxis;
using engine::WrapOrClamp;

TEST(AimAxisTest, ClampsToItsRangeOrWrapsRoundAFullTurn) {
    struct Case {
        float value;
        bool wrap;
        float expected;
    };
    // Wrapping adds or removes full turns: 190 - 360 = -170 and 730 - 720 = 10. Both ends count as
    // inside the range, so 180 and -180 are left as they are.
    const Case cases[] = {
        {200.0f, false, 180.0f},  {-181.0f, false, -180.0f}, {45.0f, false, 45.0f},
        {190.0f, true, -170.0f},  {-190.0f, true, 170.0f},   {180.0f, true, 180.0f},
        {-180.0f, true, -180.0f}, {730.0f, true, 10.0f},     {-540.0f, true, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WrapOrClamp(c.value, -180.0f, 180.0f, c.wrap), c.expected, 1e-3f)
            << c.value << (c.wrap ? " wrapped" : " clamped");
    }
    // A tilt range clamps even when it is written past its end.
    AimAxis tilt(-30.0f, 45.0f, false);
    tilt.value = 80.0f;
    tilt.Update(0.0f);
    EXPECT_FLOAT_EQ(tilt.value, 45.0f);
}

TEST(AimAxisTest, InputIsIntegratedWithTheAxisSpeedAndStopsAtTheLimit) {
    AimAxis pan(-180.0f, 180.0f, true);
    pan.maxSpeed = 90.0f;
    pan.inputValue = 0.5f;
    for (int i = 0; i < 10; ++i) {
        pan.Update(0.1f);
    }
    EXPECT_NEAR(pan.value, 45.0f, 1e-3f);  // half speed for one second
    pan.inputValue = 1.0f;
    pan.Update(2.0f);
    EXPECT_NEAR(pan.value, -135.0f, 1e-3f);  // 225 wraps round

    // Inverted input moves the pan by -90 from -135 to -225, which wraps to 135.
    pan.invertInput = true;
    pan.Update(1.0f);
    EXPECT_NEAR(pan.value, 135.0f, 1e-3f);

    AimAxis tilt(-10.0f, 10.0f, false);
    tilt.maxSpeed = 100.0f;
    tilt.inputValue = -1.0f;
    tilt.Update(1.0f);
    EXPECT_FLOAT_EQ(tilt.value, -10.0f);
    // Held to 1, the input moves the tilt by 100 * 0.1 = 10, from -10 to 0. Taken as 5 it would
    // run into the upper limit at 10.
    tilt.inputValue = 5.0f;  // inputs beyond 1 do not exceed the axis's top speed
    tilt.Update(0.1f);
    EXPECT_NEAR(tilt.value, 0.0f, 1e-4f);
}

TEST(AimAxisTest, AccelerationAndDecelerationTimesRampTheSpeed) {
    // The range is wide enough that the value never reaches a limit, so only the ramps shape the
    // speed.
    AimAxis axis(-1000.0f, 1000.0f, false);
    axis.maxSpeed = 100.0f;
    axis.accelTime = 1.0f;
    axis.decelTime = 0.5f;
    axis.inputValue = 1.0f;
    axis.Update(0.5f);
    EXPECT_NEAR(axis.CurrentSpeed(), 50.0f, 1e-3f);
    axis.Update(0.5f);
    EXPECT_NEAR(axis.CurrentSpeed(), 100.0f, 1e-3f);
    axis.Update(1.0f);
    EXPECT_NEAR(axis.CurrentSpeed(), 100.0f, 1e-3f);
    axis.inputValue = 0.0f;
    // Slowing from top speed takes 0.5 s, a rate of 200 per second, so a quarter second takes off
    // 50.
    axis.Update(0.25f);
    EXPECT_NEAR(axis.CurrentSpeed(), 50.0f, 1e-3f);
    axis.Update(0.25f);
    EXPECT_FLOAT_EQ(axis.CurrentSpeed(), 0.0f);
    const float rest = axis.value;
    axis.Update(1.0f);
    EXPECT_FLOAT_EQ(axis.value, rest);
}

TEST(AimAxisTest, RecentersAfterTheWaitAndCopiesCompletely) {
    AimAxis axis(-90.0f, 90.0f, false);
    axis.recentering.enabled = true;
    axis.recentering.waitTime = 1.0f;
    axis.recentering.recenteringTime = 2.0f;
    axis.value = 40.0f;
    axis.Update(0.5f);
    EXPECT_FLOAT_EQ(axis.value, 40.0f);  // still waiting
    // Uses up the rest of the one-second wait. The return then lasts two seconds, so one second
    // into it the value is halfway, 40 to 20.
    axis.Update(0.5f);
    axis.Update(1.0f);
    EXPECT_NEAR(axis.value, 20.0f, 1e-3f);
    axis.Update(1.0f);
    EXPECT_NEAR(axis.value, 0.0f, 1e-3f);

    // The zoom camera takes the whole axis (range, speeds, recentring, value) from the default one.
    AimAxis copy;
    copy = axis;
    EXPECT_FLOAT_EQ(copy.minValue, -90.0f);
    EXPECT_TRUE(copy.recentering.enabled);
}

class PovCameraTest : public testing_support::CameraRigFixture {};

TEST_F(PovCameraTest, TheLiveCameraLooksAlongItsPanAndTiltAndIntegratesInput) {
    engine::VirtualCamera& view = MakeCamera("Pov", 10, {0, 1, 0});
    view.aim = engine::AimStage::Pov;
    engine::PovStage* pov = view.Pov();
    ASSERT_NE(pov, nullptr);
    // Choosing an aim stage does not bring a dolly with it: that belongs to the body stage, which
    // is not set to one here.
    EXPECT_EQ(view.Dolly(), nullptr);
    pov->horizontal.value = 90.0f;
    pov->vertical.value = 30.0f;
    // The axis values reach the main camera's transform when a frame is stepped, so the forward
    // vector is read afterwards.
    Step();
    const glm::vec3 forward = camera->GetTransform().Forward();
    // Pan 90 faces +X; positive tilt looks down.
    EXPECT_NEAR(forward.x, std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(forward.y, -0.5f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);

    pov->horizontal.maxSpeed = 60.0f;
    pov->horizontal.inputValue = 1.0f;
    // Sixty frames are one second, so at 60 degrees per second the pan goes from 90 to 150, and
    // the next second takes it to 210, which is -150.
    Step(60);
    EXPECT_NEAR(pov->horizontal.value, 150.0f, 0.01f);
    Step(60);
    EXPECT_NEAR(pov->horizontal.value, -150.0f, 0.01f);  // over 180 wraps to -180

    // A camera that is not live is not integrated.
    view.Object().SetActive(false);
    Step(60);
    EXPECT_NEAR(pov->horizontal.value, -150.0f, 0.01f);
}

TEST(PovStageTest, ReadsAnglesBackFromARotation) {
    engine::PovStage pov;
    // The Euler angles are tilt about x and pan about y, so they come back in the vertical and
    // horizontal axes respectively.
    pov.SetFromRotation(engine::Transform::Euler({20.0f, -120.0f, 0.0f}));
    EXPECT_NEAR(pov.horizontal.value, -120.0f, 1e-3f);
    EXPECT_NEAR(pov.vertical.value, 20.0f, 1e-3f);
}

}  // namespace

/*
 * Fires camera shakes and checks their strength over time, over distance and under slow motion. A
 * source emits impulses into the world's shared set, and a listener on a virtual camera adds their
 * offset to the pose the brain shows. The signal is tested alone first, then through a rig whose
 * camera rests at y = 5, so the shake is the distance from 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CameraRigFixture.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Impulses.h"

namespace {

using engine::ImpulseSignal;

TEST(ImpulseSignalTest, DecaysFromItsAmplitudeToExactlyZeroAtItsDuration) {
    const ImpulseSignal signal{2.0f, 10.0f, 0.5f, 3.0f};
    EXPECT_FLOAT_EQ(signal.Envelope(0.0f), 2.0f);
    float previous = signal.Envelope(0.0f);
    for (float t = 0.05f; t < 0.5f; t += 0.05f) {
        const float now = signal.Envelope(t);
        EXPECT_LT(now, previous) << t;
        EXPECT_GT(now, 0.0f) << t;
        previous = now;
    }
    EXPECT_FLOAT_EQ(signal.Envelope(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(signal.Value(0.7f), 0.0f);
    // The envelope is at its full 2.0 here, but the signal itself begins at zero, so the camera is
    // not displaced at the moment of firing.
    EXPECT_FLOAT_EQ(signal.Value(0.0f), 0.0f);  // starts from rest, no pop
}

class ImpulseTest : public testing_support::CameraRigFixture {
protected:
    ImpulseTest() {
        view = &MakeCamera("Shaken", 10, {0, 5, 0});
        view->Object().AddComponent<engine::ImpulseListener>();
        engine::SceneObject& object = scene().CreateObject("Shaker");
        source = object.AddComponent<engine::ImpulseSource>();
        source->signal = ImpulseSignal{1.0f, 8.0f, 0.5f, 2.0f};
        source->defaultVelocity = {0, 1, 0};
        // Puts the main camera on the shaken view before an impulse exists, so later movement
        // comes from the shake alone.
        Step();
    }
    engine::VirtualCamera* view = nullptr;
    engine::ImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, AListenerShakesTheShownPoseAndTheShakeDiesOut) {
    source->GenerateImpulse();
    float early = 0.0f;
    float late = 0.0f;
    // Thirty frames of 1/60 s cover the signal's 0.5 s. The largest offsets of the first 8 and
    // last 8 frames are compared, because an oscillating signal can be near zero on a single
    // frame.
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        const float offset = std::abs(MainPosition().y - 5.0f);
        EXPECT_NEAR(MainPosition().x, 0.0f, 1e-5f);  // along the impulse's velocity only
        if (frame <= 8) {
            early = std::max(early, offset);
        }
        if (frame > 22) {
            late = std::max(late, offset);
        }
    }
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early * 0.3f);
    // The virtual camera's own object never shakes; only what the brain shows does.
    EXPECT_NEAR(view->GetTransform().Position().y, 5.0f, 1e-6f);

    // This frame lies past the duration, so the impulse is dropped and the pose returns to exactly
    // 5.
    Step();
    EXPECT_EQ(world.Get<engine::Impulses>().ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(MainPosition().y, 5.0f);
}

TEST_F(ImpulseTest, StrengthFadesWithDistanceAndCamerasWithoutAListenerStayStill) {
    source->impactRadius = 10.0f;
    source->dissipationDistance = 80.0f;
    source->GenerateImpulseAt({0, 0, 0}, {0, 1, 0});
    // The signal starts from zero, so a few frames have to pass before there is an offset to
    // compare.
    Step(3);
    const engine::Impulses& impulses = world.Get<engine::Impulses>();
    const float near = impulses.OffsetAt({0, 0, 5}).y;
    ASSERT_NE(near, 0.0f);
    // Strength is full within the radius of 10 and fades over the next 80. At 50 the fade is (50 -
    // 10) / 80 = 0.5, and it is complete at 90, so 95 gets nothing.
    EXPECT_NEAR(impulses.OffsetAt({0, 0, 50}).y, near * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(impulses.OffsetAt({0, 0, 95}).y, 0.0f);

    // The impulse is still running and the camera is only 5 units from it, so holding still is due
    // to the disabled listener.
    view->Object().GetComponent<engine::ImpulseListener>()->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(MainPosition().y, 5.0f);
}

TEST_F(ImpulseTest, ARealTimeShakeKeepsItsLengthInSlowMotion) {
    world.GetTime().SetTimeScale(0.05f);
    source->useRealTime = true;
    source->GenerateImpulse();
    // The clock is chosen when an impulse is generated. Changing the flag now must not affect the
    // one already running.
    source->useRealTime = false;
    source->GenerateImpulse();
    // The real-time impulse has passed its 0.5 s, while the other has aged only 0.55 * 0.05 =
    // 0.0275 s.
    StepSeconds(0.55);
    EXPECT_EQ(world.Get<engine::Impulses>().ActiveCount(), 1u);  // the game-time one is still running
}

}  // namespace

/*
 * Samples clips built in code, with no content files or animator, and compares the resulting poses
 * with values worked out by hand. MakeClip supplies a shared two-second clip, which the tests vary
 * by looping and by interpolation; the last test builds its own to check the sign of quaternions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"

namespace {

using engine::AnimationClip;
using engine::BoneCurve;
using engine::BonePose;

// Position has keys at 0, 1 and 2 seconds but rotation only at 0 and 2, so at 1 second position
// sits on a key while rotation is halfway.
void MakeClip(AnimationClip& clip, bool loop, engine::ClipInterpolation interpolation) {
    clip.length = 2.0f;
    clip.loop = loop;
    clip.interpolation = interpolation;
    BoneCurve curve;
    curve.path = "Hips";
    curve.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}, {2.0f, {0, 0, 8}}};
    curve.rotation = {{0.0f, glm::angleAxis(0.0f, glm::vec3(0, 1, 0))},
                      {2.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}};
    clip.AddCurve(curve);
}

TEST(AnimationClipTest, LinearKeysInterpolatePositionAndRotation) {
    AnimationClip clip;
    MakeClip(clip, false, engine::ClipInterpolation::Linear);
    struct Case {
        float time;
        glm::vec3 position;
        float yawDegrees;
    };
    // At 0.25 s, y is a quarter of the way from 0 to 4, giving 1, and yaw is an eighth of 90
    // degrees, giving 11.25. At 1.5 s the position is midway between (0, 4, 0) and (0, 0, 8).
    const Case cases[] = {
        {0.0f, {0, 0, 0}, 0.0f},  {0.25f, {0, 1, 0}, 11.25f}, {1.0f, {0, 4, 0}, 45.0f},
        {1.5f, {0, 2, 4}, 67.5f}, {2.0f, {0, 0, 8}, 90.0f},   {5.0f, {0, 0, 8}, 90.0f},  // held after the end
    };
    for (const Case& c : cases) {
        BonePose pose;
        clip.SampleCurve(0, c.time, pose);
        EXPECT_NEAR(glm::distance(pose.position, c.position), 0.0f, 1e-4f) << c.time;
        const float yaw = glm::degrees(glm::angle(pose.rotation));
        EXPECT_NEAR(yaw, c.yawDegrees, 1e-2f) << c.time;
        EXPECT_EQ(pose.scale, glm::vec3(1.0f)) << "a curve without scale keys leaves scale alone";
    }
}

// A key takes effect at its own time: 0.99 s still gives the first key, and 1.0 s already gives
// the second.
TEST(AnimationClipTest, StepKeysHoldUntilTheNextKey) {
    AnimationClip clip;
    MakeClip(clip, false, engine::ClipInterpolation::Step);
    BonePose pose;
    clip.SampleCurve(0, 0.99f, pose);
    EXPECT_EQ(pose.position, glm::vec3(0, 0, 0));
    clip.SampleCurve(0, 1.0f, pose);
    EXPECT_EQ(pose.position, glm::vec3(0, 4, 0));
}

TEST(AnimationClipTest, NormalisedTimeWrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip looping;
    AnimationClip once;
    MakeClip(looping, true, engine::ClipInterpolation::Linear);
    MakeClip(once, false, engine::ClipInterpolation::Linear);
    struct Case {
        float normalized;
        float loopTime;
        float onceTime;
    };
    // For a two-second loop, 3.75 keeps the fraction 0.75 and gives 1.5 s, and -0.25 wraps to the
    // same place. Without looping, they are held at the end and at the start. Exactly 1.0 is the
    // loop's start but the other clip's end.
    const Case cases[] = {{0.25f, 0.5f, 0.5f},
                          {1.0f, 0.0f, 2.0f},
                          {1.25f, 0.5f, 2.0f},
                          {3.75f, 1.5f, 2.0f},
                          {-0.25f, 1.5f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(looping.ClipTime(c.normalized), c.loopTime, 1e-5f) << c.normalized;
        EXPECT_NEAR(once.ClipTime(c.normalized), c.onceTime, 1e-5f) << c.normalized;
    }
}

TEST(AnimationClipTest, RotationTakesTheShorterWayRound) {
    AnimationClip clip;
    clip.length = 1.0f;
    BoneCurve curve;
    // q and -q are the same rotation; halfway must stay at it rather than swing through 180 degrees.
    const glm::quat q = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    curve.rotation = {{0.0f, q}, {1.0f, -q}};
    clip.AddCurve(curve);
    BonePose pose;
    clip.SampleCurve(0, 0.5f, pose);
    // The sign is ignored because either one is the same rotation. Blending q and -q without
    // matching signs would cancel to zero halfway.
    EXPECT_NEAR(std::abs(glm::dot(pose.rotation, q)), 1.0f, 1e-4f);
}

}  // namespace

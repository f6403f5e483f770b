/*
 * Computes the elastic oscillation and the four-part bounce, each paired with its exact slope so
 * that a curve and its derivative stay in step.
 */
#include "engine/tween/EasingCurves.h"

#include <cmath>

namespace engine::easing::curves {

namespace {

// 7.5625 is 2.75 squared, so the first parabola reaches exactly 1 at v = 1 / 2.75.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceSpan = 2.75f;

// The parabola of the bounce that v falls in: its vertex offset and height.
struct Bounce {
    float offset;
    float height;
};

Bounce BounceAt(float v) {
    if (v < 1.0f / kBounceSpan) {
        return {0.0f, 0.0f};
    }
    if (v < 2.0f / kBounceSpan) {
        return {1.5f / kBounceSpan, 0.75f};
    }
    if (v < 2.5f / kBounceSpan) {
        return {2.25f / kBounceSpan, 0.9375f};
    }
    return {2.625f / kBounceSpan, 0.984375f};
}

}  // namespace

float ElasticWave(float u, float period) {
    return std::sin((u - period * 0.25f) * (2.0f * kPi / period));
}

float ElasticWaveSlope(float u, float period) {
    const float frequency = 2.0f * kPi / period;
    return frequency * std::cos((u - period * 0.25f) * frequency);
}

// For v = 0.5 the second parabola applies: u is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float BounceOut(float v) {
    const Bounce bounce = BounceAt(v);
    const float u = v - bounce.offset;
    return kBounceScale * u * u + bounce.height;
}

float BounceOutSlope(float v) {
    return 2.0f * kBounceScale * (v - BounceAt(v).offset);
}

}  // namespace engine::easing::curves

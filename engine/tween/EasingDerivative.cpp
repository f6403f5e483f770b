// The "D" twins of the easing functions: d f(start, end, value) / d value.
#include <cmath>

#include "engine/tween/Easing.h"
#include "engine/tween/EasingCurves.h"

namespace engine::easing {

using namespace curves;

namespace {

// Scales the slope of the unit curve to the range; start alone drops out because it is a constant
// offset.
float Slope(float start, float end, float curveSlope) {
    return (end - start) * curveSlope;
}

}  // namespace

float LinearD(float start, float end, float) {
    return end - start;
}

float SpringD(float start, float end, float value) {
    // Spring clamps its input, so it is flat outside [0, 1].
    if (value < 0.0f || value > 1.0f) {
        return 0.0f;
    }
    const float v = value;
    // The sine's angle is a polynomial in v, so the wobble speeds up towards the end. Its slope
    // follows term by term: 2.5 v^4 gives 10 v^3.
    const float angle = kPi * (0.2f * v + 2.5f * v * v * v * v);
    const float angleSlope = kPi * (0.2f + 10.0f * v * v * v);
    // The range check above keeps 1 - v from going negative, where a fractional power would give
    // NaN.
    const float decay = std::pow(1.0f - v, 2.2f);
    const float decaySlope = -2.2f * std::pow(1.0f - v, 1.2f);
    const float wobble = std::sin(angle) * decay + v;
    const float wobbleSlope = std::cos(angle) * angleSlope * decay + std::sin(angle) * decaySlope + 1.0f;
    const float gain = 1.0f + 1.2f * (1.0f - v);
    // Product rule on wobble * gain, where the slope of gain is the constant -1.2. At v = 0 this
    // gives 1.628 * 2.2, about 3.58.
    return Slope(start, end, wobbleSlope * gain - 1.2f * wobble);
}

float EaseInQuadD(float start, float end, float value) {
    return Slope(start, end, 2.0f * value);
}
float EaseOutQuadD(float start, float end, float value) {
    return Slope(start, end, 2.0f - 2.0f * value);
}
// Both halves give 2 at value 0.5, so the speed has no jump in the middle.
float EaseInOutQuadD(float start, float end, float value) {
    return Slope(start, end, value < 0.5f ? 4.0f * value : 4.0f * (1.0f - value));
}

float EaseInCubicD(float start, float end, float value) {
    return Slope(start, end, 3.0f * value * value);
}
float EaseOutCubicD(float start, float end, float value) {
    // The out curves are the in curves mirrored about the end, so u runs from -1 to 0.
    const float u = value - 1.0f;
    return Slope(start, end, 3.0f * u * u);
}
float EaseInOutCubicD(float start, float end, float value) {
    // The square hides the sign of u, so one formula serves both halves: 0.25 and 0.75 both give
    // 0.75.
    const float u = value < 0.5f ? value : value - 1.0f;
    return Slope(start, end, 12.0f * u * u);
}

float EaseInQuartD(float start, float end, float value) {
    return Slope(start, end, 4.0f * value * value * value);
}
float EaseOutQuartD(float start, float end, float value) {
    const float u = value - 1.0f;
    // The minus sign makes the slope positive, since an odd power of the negative u is negative.
    // The quintic twin has an even power and needs none.
    return Slope(start, end, -4.0f * u * u * u);
}
float EaseInOutQuartD(float start, float end, float value) {
    if (value < 0.5f) {
        return Slope(start, end, 32.0f * value * value * value);
    }
    const float u = value - 1.0f;
    return Slope(start, end, -32.0f * u * u * u);
}

float EaseInQuintD(float start, float end, float value) {
    return Slope(start, end, 5.0f * Pow4(value));
}
float EaseOutQuintD(float start, float end, float value) {
    return Slope(start, end, 5.0f * Pow4(value - 1.0f));
}
float EaseInOutQuintD(float start, float end, float value) {
    // 80 is 16 * 5, from the half curve 16 v^5; at 0.5 it gives 80 / 16 = 5.
    return Slope(start, end, 80.0f * Pow4(value < 0.5f ? value : value - 1.0f));
}

float EaseInSineD(float start, float end, float value) {
    return Slope(start, end, kHalfPi * std::sin(value * kHalfPi));
}
float EaseOutSineD(float start, float end, float value) {
    return Slope(start, end, kHalfPi * std::cos(value * kHalfPi));
}
float EaseInOutSineD(float start, float end, float value) {
    // The half height cancels half of the inner factor pi, which leaves kHalfPi outside but the
    // full kPi inside the sine.
    return Slope(start, end, kHalfPi * std::sin(value * kPi));
}

float EaseInExpoD(float start, float end, float value) {
    // 10 * ln 2 comes from differentiating 2^(10x). At value 0 the slope is small but not zero:
    // 6.93 / 1024, about 0.007.
    return Slope(start, end, 10.0f * kLn2 * std::exp2(10.0f * (value - 1.0f)));
}
float EaseOutExpoD(float start, float end, float value) {
    return Slope(start, end, 10.0f * kLn2 * std::exp2(-10.0f * value));
}
float EaseInOutExpoD(float start, float end, float value) {
    // The exponent climbs from -10 to 0 and falls back to -10, so the slope peaks at 6.93 in the
    // middle. The factor stays 10 because half the height cancels twice the speed.
    const float exponent = value < 0.5f ? 20.0f * value - 10.0f : 10.0f - 20.0f * value;
    return Slope(start, end, 10.0f * kLn2 * std::exp2(exponent));
}

float EaseInCircD(float start, float end, float value) {
    // Only has a real result for values between -1 and 1.
    return Slope(start, end, value / std::sqrt(1.0f - value * value));
}
float EaseOutCircD(float start, float end, float value) {
    const float u = value - 1.0f;
    return Slope(start, end, -u / std::sqrt(1.0f - u * u));
}
float EaseInOutCircD(float start, float end, float value) {
    if (value < 0.5f) {
        return Slope(start, end, 2.0f * value / std::sqrt(1.0f - 4.0f * value * value));
    }
    // Runs from -1 to 0 over the second half, so value 0.5 itself lands on the vertical point of
    // the circle.
    const float u = 2.0f * value - 2.0f;
    return Slope(start, end, -u / std::sqrt(1.0f - u * u));
}

float EaseInBounceD(float start, float end, float value) {
    // The in-bounce is 1 - BounceOut(1 - value); the two minus signs cancel, so the slope is only
    // read backwards.
    return Slope(start, end, BounceOutSlope(1.0f - value));
}
float EaseOutBounceD(float start, float end, float value) {
    return Slope(start, end, BounceOutSlope(value));
}
float EaseInOutBounceD(float start, float end, float value) {
    // Each half runs twice as fast at half the height, so no extra factor is needed.
    return Slope(start, end,
                 value < 0.5f ? BounceOutSlope(1.0f - 2.0f * value) : BounceOutSlope(2.0f * value - 1.0f));
}

float EaseInBackD(float start, float end, float value) {
    // Negative until value reaches about 0.42, which is where the curve is furthest below start,
    // then rising to about 4.70 at 1.
    return Slope(start, end, 3.0f * (kBack + 1.0f) * value * value - 2.0f * kBack * value);
}
float EaseOutBackD(float start, float end, float value) {
    const float u = value - 1.0f;
    return Slope(start, end, 3.0f * (kBack + 1.0f) * u * u + 2.0f * kBack * u);
}
float EaseInOutBackD(float start, float end, float value) {
    if (value < 0.5f) {
        // w covers 0 to 1 here and -2 + 1 = -1 to 0 in the second half; both formulas give about
        // 5.59 where they meet.
        const float w = 2.0f * value;
        return Slope(start, end, 3.0f * (kBackInOut + 1.0f) * w * w - 2.0f * kBackInOut * w);
    }
    const float w = 2.0f * value - 2.0f;
    return Slope(start, end, 3.0f * (kBackInOut + 1.0f) * w * w + 2.0f * kBackInOut * w);
}

float EaseInElasticD(float start, float end, float value) {
    const float u = value - 1.0f;
    const float envelope = std::exp2(10.0f * u);
    // Product rule on -2^(10u) * wave: one term for the growing envelope and one for the
    // oscillation. At value 1 the wave is -1 and its slope 0, leaving 6.93.
    return Slope(
        start, end,
        -envelope * (10.0f * kLn2 * ElasticWave(u, kElasticPeriod) + ElasticWaveSlope(u, kElasticPeriod)));
}
float EaseOutElasticD(float start, float end, float value) {
    // The envelope decays here, so its term is subtracted instead of added.
    const float envelope = std::exp2(-10.0f * value);
    return Slope(start, end,
                 envelope * (ElasticWaveSlope(value, kElasticPeriod) -
                             10.0f * kLn2 * ElasticWave(value, kElasticPeriod)));
}
float EaseInOutElasticD(float start, float end, float value) {
    // u is negative in the first half and positive in the second, so the envelope is largest at
    // the middle, where u is 0 and both branches give 6.93.
    const float u = 2.0f * value - 1.0f;
    const float wave = ElasticWave(u, kElasticInOutPeriod);
    const float waveSlope = ElasticWaveSlope(u, kElasticInOutPeriod);
    if (value < 0.5f) {
        return Slope(start, end, -std::exp2(10.0f * u) * (10.0f * kLn2 * wave + waveSlope));
    }
    return Slope(start, end, std::exp2(-10.0f * u) * (waveSlope - 10.0f * kLn2 * wave));
}

}  // namespace engine::easing

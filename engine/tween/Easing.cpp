/*
 * Computes easing curves: each function shapes a progress value, normally 0 to 1, into a factor
 * and blends start and end by it. GetEasingFunction and its derivative twin look up a pair of
 * functions in one table indexed by the Ease number, and Evaluate runs the chosen curve from 0 to
 * 1. Nothing here keeps state. Except for Spring, the functions do not clamp their input, so
 * callers decide what happens outside the range.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/tween/EasingCurves.h"

namespace engine::easing {

using namespace curves;

namespace {

// The factor may leave 0..1, which is how curves overshoot: from 10 to 20, a factor of 1.1 gives
// 21.
float Blend(float start, float end, float curve) {
    return start + (end - start) * curve;
}

}  // namespace

float Linear(float start, float end, float value) {
    return Blend(start, end, value);
}

float Spring(float start, float end, float value) {
    // The clamp is needed: above 1 the base 1 - v would be negative, and pow with the exponent 2.2
    // would return NaN.
    const float v = std::clamp(value, 0.0f, 1.0f);
    // The sine's argument grows faster than v, so the swings quicken while the power term damps
    // them. At v = 1 the damping is 0 and the factor exactly 1; at v = 0 it is 0.
    const float wobble = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v;
    return Blend(start, end, wobble * (1.0f + 1.2f * (1.0f - v)));
}

float EaseInQuad(float start, float end, float value) {
    return Blend(start, end, value * value);
}
float EaseOutQuad(float start, float end, float value) {
    // The same as 1 - (1 - value) squared: 0.5 gives 0.75.
    return Blend(start, end, value * (2.0f - value));
}
// Each half covers half the distance. Both formulas give 0.5 at the midpoint, so the curve has no
// jump there.
float EaseInOutQuad(float start, float end, float value) {
    if (value < 0.5f) {
        return Blend(start, end, 2.0f * value * value);
    }
    const float u = 1.0f - value;
    return Blend(start, end, 1.0f - 2.0f * u * u);
}

float EaseInCubic(float start, float end, float value) {
    return Blend(start, end, value * value * value);
}
float EaseOutCubic(float start, float end, float value) {
    // Shifted progress runs from -1 to 0, so its cube rises from -1 to 0 and the added 1 lifts it
    // to 0..1. At 0.5 that is -0.125 + 1 = 0.875.
    const float u = value - 1.0f;
    return Blend(start, end, u * u * u + 1.0f);
}
float EaseInOutCubic(float start, float end, float value) {
    const float u = value - 1.0f;
    // At 0.25 the first half gives 4 * 0.015625 = 0.0625. The factor 4 makes the halves meet at
    // 0.5.
    return Blend(start, end, value < 0.5f ? 4.0f * value * value * value : 4.0f * u * u * u + 1.0f);
}

float EaseInQuart(float start, float end, float value) {
    return Blend(start, end, Pow4(value));
}
float EaseOutQuart(float start, float end, float value) {
    // A fourth power loses the sign of value - 1, so it is subtracted from 1, where the odd powers
    // are added.
    return Blend(start, end, 1.0f - Pow4(value - 1.0f));
}
float EaseInOutQuart(float start, float end, float value) {
    return Blend(start, end, value < 0.5f ? 8.0f * Pow4(value) : 1.0f - 8.0f * Pow4(value - 1.0f));
}

float EaseInQuint(float start, float end, float value) {
    return Blend(start, end, Pow4(value) * value);
}
float EaseOutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    return Blend(start, end, Pow4(u) * u + 1.0f);
}
float EaseInOutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    // The factor 16 puts both halves at 0.5 in the middle, as 16 / 32 = 0.5.
    return Blend(start, end, value < 0.5f ? 16.0f * Pow4(value) * value : 16.0f * Pow4(u) * u + 1.0f);
}

float EaseInSine(float start, float end, float value) {
    return Blend(start, end, 1.0f - std::cos(value * kHalfPi));
}
float EaseOutSine(float start, float end, float value) {
    return Blend(start, end, std::sin(value * kHalfPi));
}
float EaseInOutSine(float start, float end, float value) {
    // One formula serves both halves, as the cosine falls from 1 to -1: 0.25 gives about 0.146 and
    // 0.5 gives 0.5.
    return Blend(start, end, 0.5f * (1.0f - std::cos(value * kPi)));
}

// The exponential curves only approach their ends, so the ends are pinned to hit start and end exactly.
float EaseInExpo(float start, float end, float value) {
    if (value == 0.0f) {
        return start;
    }
    // Without the pin, value 0 would give 2^-10, about 0.001. The other end needs none, since 2^0
    // is exactly 1.
    return Blend(start, end, std::exp2(10.0f * (value - 1.0f)));
}
float EaseOutExpo(float start, float end, float value) {
    if (value == 1.0f) {
        return end;
    }
    // Here the far end falls short: at 1 the formula would give about 0.999, hence the pin above.
    return Blend(start, end, 1.0f - std::exp2(-10.0f * value));
}
float EaseInOutExpo(float start, float end, float value) {
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    // The halves meet at 0.5, where both exponents are 0. At the outer ends each is about 0.0005
    // off, so both are pinned.
    if (value < 0.5f) {
        return Blend(start, end, 0.5f * std::exp2(20.0f * value - 10.0f));
    }
    return Blend(start, end, 1.0f - 0.5f * std::exp2(10.0f - 20.0f * value));
}

float EaseInCirc(float start, float end, float value) {
    // A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Values beyond -1..1 make the root's argument
    // negative and the result NaN.
    return Blend(start, end, 1.0f - std::sqrt(1.0f - value * value));
}
float EaseOutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    return Blend(start, end, std::sqrt(1.0f - u * u));
}
float EaseInOutCirc(float start, float end, float value) {
    if (value < 0.5f) {
        return Blend(start, end, 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * value * value)));
    }
    // Maps the second half to -1..0, the range EaseOutCirc uses, then halves and lifts the result.
    const float u = 2.0f * value - 2.0f;
    return Blend(start, end, 0.5f * (std::sqrt(1.0f - u * u) + 1.0f));
}

float EaseInBounce(float start, float end, float value) {
    // The out curve played backwards and upside down, so the in and out forms share BounceOut.
    return Blend(start, end, 1.0f - BounceOut(1.0f - value));
}
float EaseOutBounce(float start, float end, float value) {
    return Blend(start, end, BounceOut(value));
}
float EaseInOutBounce(float start, float end, float value) {
    if (value < 0.5f) {
        return Blend(start, end, 0.5f * (1.0f - BounceOut(1.0f - 2.0f * value)));
    }
    return Blend(start, end, 0.5f * BounceOut(2.0f * value - 1.0f) + 0.5f);
}

float EaseInBack(float start, float end, float value) {
    // With a positive kBack the factor is negative while value is below kBack / (kBack + 1), so
    // motion first backs away from start. At 1 it is 1 whatever kBack is.
    return Blend(start, end, value * value * ((kBack + 1.0f) * value - kBack));
}
float EaseOutBack(float start, float end, float value) {
    const float u = value - 1.0f;
    return Blend(start, end, u * u * ((kBack + 1.0f) * u + kBack) + 1.0f);
}
float EaseInOutBack(float start, float end, float value) {
    if (value < 0.5f) {
        const float w = 2.0f * value;
        return Blend(start, end, 0.5f * w * w * ((kBackInOut + 1.0f) * w - kBackInOut));
    }
    const float w = 2.0f * value - 2.0f;
    // At the midpoint w is -1 and the bracket is -1 + 2, so the factor is 0.5, matching the first
    // half for any kBackInOut.
    return Blend(start, end, 0.5f * (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f));
}

float EaseInElastic(float start, float end, float value) {
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    const float u = value - 1.0f;
    // The power of two is the envelope, growing from 2^-10 to 1 while ElasticWave swings inside
    // it. It is not zero at the start, so the ends are pinned.
    return Blend(start, end, -std::exp2(10.0f * u) * ElasticWave(u, kElasticPeriod));
}
float EaseOutElastic(float start, float end, float value) {
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    return Blend(start, end, std::exp2(-10.0f * value) * ElasticWave(value, kElasticPeriod) + 1.0f);
}
float EaseInOutElastic(float start, float end, float value) {
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    // Progress becomes -1..1 with 0 in the middle: the envelope grows up to there and decays after
    // it. Exactly 0.5 takes the second branch.
    const float u = 2.0f * value - 1.0f;
    if (value < 0.5f) {
        return Blend(start, end, -0.5f * std::exp2(10.0f * u) * ElasticWave(u, kElasticInOutPeriod));
    }
    return Blend(start, end, 0.5f * std::exp2(-10.0f * u) * ElasticWave(u, kElasticInOutPeriod) + 1.0f);
}

namespace {

// Keeping each curve beside its derivative means one index picks both. They share a signature, so
// a derivative is also called with start, end and value.
struct Entry {
    Function function;
    Function derivative;
};

// Indexed by the Ease number.
constexpr std::array<Entry, 32> kTable{{
    {Linear, LinearD},
    {EaseInQuad, EaseInQuadD},
    {EaseOutQuad, EaseOutQuadD},
    {EaseInOutQuad, EaseInOutQuadD},
    {EaseInCubic, EaseInCubicD},
    {EaseOutCubic, EaseOutCubicD},
    {EaseInOutCubic, EaseInOutCubicD},
    {EaseInQuart, EaseInQuartD},
    {EaseOutQuart, EaseOutQuartD},
    {EaseInOutQuart, EaseInOutQuartD},
    {EaseInQuint, EaseInQuintD},
    {EaseOutQuint, EaseOutQuintD},
    {EaseInOutQuint, EaseInOutQuintD},
    {EaseInSine, EaseInSineD},
    {EaseOutSine, EaseOutSineD},
    {EaseInOutSine, EaseInOutSineD},
    {EaseInExpo, EaseInExpoD},
    {EaseOutExpo, EaseOutExpoD},
    {EaseInOutExpo, EaseInOutExpoD},
    {EaseInCirc, EaseInCircD},
    {EaseOutCirc, EaseOutCircD},
    {EaseInOutCirc, EaseInOutCircD},
    {Spring, SpringD},
    {EaseInBounce, EaseInBounceD},
    {EaseOutBounce, EaseOutBounceD},
    {EaseInOutBounce, EaseInOutBounceD},
    {EaseInBack, EaseInBackD},
    {EaseOutBack, EaseOutBackD},
    {EaseInOutBack, EaseInOutBackD},
    {EaseInElastic, EaseInElasticD},
    {EaseOutElastic, EaseOutElasticD},
    {EaseInOutElastic, EaseInOutElasticD},
}};

const Entry& EntryOf(Ease ease) {
    // A negative number turns into a huge unsigned one, so the single comparison catches both
    // ends. Numbers outside the table fall back to the first entry, Linear.
    const auto index = static_cast<std::size_t>(static_cast<int>(ease));
    return index < kTable.size() ? kTable[index] : kTable[0];
}

}  // namespace

Function GetEasingFunction(Ease ease) {
    return EntryOf(ease).function;
}
Function GetEasingFunctionDerivative(Ease ease) {
    return EntryOf(ease).derivative;
}

}  // namespace engine::easing

namespace engine {

// With start 0 and end 1 the blend returns the bare factor: the quadratic ease-out at 0.5 gives
// 0.75. Overshooting curves can return values outside 0..1.
float Evaluate(Ease ease, float t) {
    return easing::GetEasingFunction(ease)(0.0f, 1.0f, t);
}

}  // namespace engine

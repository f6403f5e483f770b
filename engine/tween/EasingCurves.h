#pragma once

#include <numbers>

// Shared pieces of the easing curves and their derivatives; not for use outside the easing functions.
namespace engine::easing::curves {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi * 0.5f;
inline constexpr float kLn2 = std::numbers::ln2_v<float>;
// Overshoot of the Back curves: about 10% past the ends.
inline constexpr float kBack = 1.70158f;
// The in-out variant squeezes each half into half the time, so it needs a larger factor for the same 10%.
inline constexpr float kBackInOut = kBack * 1.525f;
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

inline float Pow4(float v) {
    const float square = v * v;
    return square * square;
}

// sin of the elastic oscillation at u, phase-shifted by a quarter period so the curve meets its end.
float ElasticWave(float u, float period);
float ElasticWaveSlope(float u, float period);

// The out-bounce on [0, 1]: four parabolas that each touch 1.
float BounceOut(float v);
float BounceOutSlope(float v);

}  // namespace engine::easing::curves

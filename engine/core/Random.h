#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

// The world's one source of randomness: seeded from --seed so that a run can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform float in [min, max], both ends included.
    float Range(float min, float max) {
        if (!(min < max)) {
            return min;
        }
        // 24 random bits over 2^24 - 1 steps reach both ends; the clamp stops rounding from passing max.
        constexpr double steps = double((1u << 24) - 1);
        const double t = double(engine_() >> 40) / steps;
        return std::min(max, static_cast<float>(min + (double(max) - double(min)) * t));
    }

    // Uniform integer in [min, max), max excluded; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }

    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine

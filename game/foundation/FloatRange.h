#pragma once

#include "engine/core/FieldMacro.h"
#include "engine/core/Random.h"

namespace game {

// Uniform in [a, b] with both ends included, whichever of the two is larger: designers often type a
// span backwards (one component of a vector range running from 2 down to -2), and that must still
// spread the values instead of pinning them to one end.
inline float RandomBetween(engine::Random& random, float a, float b) {
    return a <= b ? random.Range(a, b) : random.Range(b, a);
}

// A designer-set span of floats; Random may return either end.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    float Random(engine::Random& random) const { return RandomBetween(random, min, max); }

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

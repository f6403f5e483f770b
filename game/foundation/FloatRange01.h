#pragma once

#include "engine/core/FieldMacro.h"
#include "engine/core/Random.h"
#include "game/foundation/FloatRange.h"

namespace game {

// A span of floats meant to lie inside [0, 1] (fractions, chances); behaves exactly like FloatRange.
struct FloatRange01 {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange01() = default;
    FloatRange01(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    float Random(engine::Random& random) const { return RandomBetween(random, min, max); }

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

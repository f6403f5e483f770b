#pragma once

#include "engine/core/FieldMacro.h"
#include "engine/core/Random.h"

namespace game {

// A span of integers; Random never returns max, so (0, count) picks an index.
struct IntRange {
    int min = 0;
    int max = 0;

    IntRange() = default;
    IntRange(int minValue, int maxValue) : min(minValue), max(maxValue) {}

    // min when the range is empty (max <= min).
    int Random(engine::Random& random) const { return random.Range(min, max); }

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

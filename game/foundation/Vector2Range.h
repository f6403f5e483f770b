#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldMacro.h"
#include "engine/core/Random.h"
#include "game/foundation/FloatRange.h"

namespace game {

struct Vector2Range {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    Vector2Range() = default;
    Vector2Range(const glm::vec2& minValue, const glm::vec2& maxValue) : min(minValue), max(maxValue) {}

    // Each component on its own, x drawn first, so a seeded run repeats.
    glm::vec2 Random(engine::Random& random) const {
        const float x = RandomBetween(random, min.x, max.x);
        const float y = RandomBetween(random, min.y, max.y);
        return {x, y};
    }

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

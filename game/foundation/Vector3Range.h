#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldMacro.h"
#include "engine/core/Random.h"
#include "game/foundation/FloatRange.h"

namespace game {

struct Vector3Range {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    Vector3Range() = default;
    Vector3Range(const glm::vec3& minValue, const glm::vec3& maxValue) : min(minValue), max(maxValue) {}

    // Each component on its own, in x, y, z order, so a seeded run repeats.
    glm::vec3 Random(engine::Random& random) const {
        const float x = RandomBetween(random, min.x, max.x);
        const float y = RandomBetween(random, min.y, max.y);
        const float z = RandomBetween(random, min.z, max.z);
        return {x, y, z};
    }

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

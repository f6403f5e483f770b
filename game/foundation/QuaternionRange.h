#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldMacro.h"

namespace game {

// Two rotations to blend between (Range::Lerp); there is no uniform draw between rotations.
struct QuaternionRange {
    glm::quat min{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat max{1.0f, 0.0f, 0.0f, 0.0f};

    QuaternionRange() = default;
    QuaternionRange(const glm::quat& minValue, const glm::quat& maxValue) : min(minValue), max(maxValue) {}

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, min);
        LONGSHOT_FIELD(f, max);
    }
};

}  // namespace game

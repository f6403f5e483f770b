#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldMacro.h"

namespace game {

// A pose: world or local position and rotation, depending on who stores it.
struct TransformValues {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    TransformValues() = default;
    TransformValues(const glm::vec3& position, const glm::quat& rotation)
        : Position(position), Rotation(rotation) {}
    // Euler angles in degrees, in the transforms' own convention (Z, then X, then Y).
    TransformValues(const glm::vec3& position, const glm::vec3& eulerDegrees);

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, Position);
        LONGSHOT_FIELD(f, Rotation);
    }
};

}  // namespace game

/*
 * Converts between the pan and tilt angles and a world rotation, where +Z is forward and roll is
 * dropped.
 */
#include "engine/camera/PovStage.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

glm::quat PovStage::Rotation() const {
    return Transform::Euler(glm::vec3(vertical.value, horizontal.value, 0.0f));
}

void PovStage::SetFromRotation(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    // Looking straight up or down leaves no heading to measure, so the old pan is kept.
    if (flat > 1e-6f) {
        horizontal.value = glm::degrees(std::atan2(forward.x, forward.z));
    }
    vertical.value = glm::degrees(std::atan2(-forward.y, flat));
    horizontal.Validate();
    vertical.Validate();
}

}  // namespace engine

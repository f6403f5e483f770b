/*
 * Builds yaw-only rotations from the x and z offsets between two points; the transform overloads
 * read positions and hand them to the vector overload, so height plays no part.
 */
#include "game/foundation/QuaternionExtension.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game::QuaternionExtension {

glm::quat LookAtY(const glm::vec3& position, const glm::vec3& targetPosition) {
    const float dx = targetPosition.x - position.x;
    const float dz = targetPosition.z - position.z;
    if (dx == 0.0f && dz == 0.0f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // A turn by yaw about +Y takes +Z to (sin yaw, 0, cos yaw).
    const float yaw = std::atan2(dx, dz);
    // angleAxis takes radians, which is what atan2 returns: dx = 1, dz = 0 gives pi / 2, and +Z
    // turns onto +X.
    return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::quat LookAtY(const engine::Transform& transform, const engine::Transform& target) {
    return LookAtY(transform.Position(), target.Position());
}

glm::quat LookAtY(const engine::Transform& transform, const glm::vec3& targetPosition) {
    return LookAtY(transform.Position(), targetPosition);
}

}  // namespace game::QuaternionExtension

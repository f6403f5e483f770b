/*
 * Converts Euler degrees through Transform::Euler once, at construction, so only the quaternion is
 * stored.
 */
#include "game/foundation/TransformValues.h"

#include "engine/core/Transform.h"

namespace game {

TransformValues::TransformValues(const glm::vec3& position, const glm::vec3& eulerDegrees)
    : Position(position), Rotation(engine::Transform::Euler(eulerDegrees)) {}

}  // namespace game

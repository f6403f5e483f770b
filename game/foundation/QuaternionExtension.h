#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace game::QuaternionExtension {

// Turns about the vertical axis only, so that +Z faces the target seen from above: Euler (0, yaw, 0).
// Identity when the target is straight above or below (no horizontal direction to face).
glm::quat LookAtY(const glm::vec3& position, const glm::vec3& targetPosition);
// The same from the transform's world position; the transform itself is not turned.
glm::quat LookAtY(const engine::Transform& transform, const engine::Transform& target);
glm::quat LookAtY(const engine::Transform& transform, const glm::vec3& targetPosition);

}  // namespace game::QuaternionExtension

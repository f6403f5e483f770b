#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace game::TransformExtension {

// Offset from second to first on the ground plane: (first.x - second.x, 0, first.z - second.z).
glm::vec3 WidthDepthDifference(const glm::vec3& first, const glm::vec3& second);
// The same with the transform's world position as `first`.
glm::vec3 WidthDepthDifference(const engine::Transform& first, const glm::vec3& second);

// `direction` turned in the ground plane by `angleDegrees` (positive turns +X towards +Z), flattened.
glm::vec3 RotateVector3(const glm::vec3& direction, float angleDegrees);

}  // namespace game::TransformExtension

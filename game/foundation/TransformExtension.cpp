#include "game/foundation/TransformExtension.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game::TransformExtension {

namespace {

// Degrees to radians as the ground-plane turns have always used it (a hair short of pi / 180).
constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

glm::vec3 WidthDepthDifference(const glm::vec3& first, const glm::vec3& second) {
    return {first.x - second.x, 0.0f, first.z - second.z};
}

glm::vec3 WidthDepthDifference(const engine::Transform& first, const glm::vec3& second) {
    return WidthDepthDifference(first.Position(), second);
}

glm::vec3 RotateVector3(const glm::vec3& direction, float angleDegrees) {
    const float a = angleDegrees * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {direction.x * c - direction.z * s, 0.0f, direction.x * s + direction.z * c};
}

}  // namespace game::TransformExtension

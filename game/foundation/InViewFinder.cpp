/*
 * Gathers colliders by sphere and measures view angles; the header's templates combine the two,
 * testing the cone against each picked component's position.
 */
#include "game/foundation/InViewFinder.h"

#include <algorithm>
#include <cmath>

namespace game {

void InViewFinder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, radius, {0.0, 10000.0});
    LONGSHOT_FIELD(fields, angle, {0.0, 360.0});
    LONGSHOT_FIELD(fields, layerMask);
    LONGSHOT_FIELD(fields, triggerInteraction);
    LONGSHOT_FIELD(fields, pickPlace);
}

float InViewFinder::GetAngle(const glm::vec3& target, const glm::vec3& position, const glm::vec3& forward) {
    const glm::vec3 offset = target - position;
    const float length = glm::length(offset);
    // The zero vector makes the dot product 0 and the angle 90 degrees instead of dividing by
    // zero. `forward` is used as given, so it must have unit length.
    const glm::vec3 direction = length > 1e-6f ? offset / length : glm::vec3(0.0f);
    // Rounding can push the dot product of two unit vectors just past 1.
    const float cosine = std::clamp(glm::dot(forward, direction), -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

int InViewFinder::Overlap(engine::Physics& physics, const glm::vec3& position,
                          std::vector<engine::Collider*>& outColliders) const {
    return physics.OverlapSphere(position, radius, outColliders, physics.MaskOf(layerMask),
                                 triggerInteraction);
}

glm::vec3 ViewUtility::GetRotation(const glm::vec3& forward, float angle) {
    const float a = angle * 0.017453292f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // A positive angle turns +z towards +x: (0, 0, 1) by 90 gives about (1, 0, 0). The result is
    // not renormalised, so (0, 0.6, 0.8) yields length 0.8.
    return {forward.x * c + forward.z * s, 0.0f, forward.z * c - forward.x * s};
}

}  // namespace game

/*
 * Builds rotations from view directions and blends two camera states into one. InterpolateStates
 * moves position, rotation, lens and look-at point by the same clamped weight. The position
 * follows an arc only when asked to and when both states have a look-at point, and falls back to a
 * straight line where no arc can be drawn.
 */
#include "engine/camera/CameraState.h"

#include <cmath>

namespace engine {

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    // A direction this short cannot be normalised, so the result is the identity rotation.
    if (glm::dot(direction, direction) < 1e-12f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 reference = up;
    // Nearly parallel to `up`, the cross product below would shrink towards zero. Looking straight
    // up with +Y as `up` therefore switches the reference to +Z.
    if (std::abs(glm::dot(forward, glm::normalize(reference))) > 0.9999f) {
        reference = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    // Columns: right, up, forward (+X, +Y, +Z).
    const glm::vec3 right = glm::normalize(glm::cross(reference, forward));
    // Already unit length, as both inputs are unit vectors at right angles.
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

namespace {

glm::vec3 LinearPosition(const CameraState& from, const CameraState& to, float weight) {
    return glm::mix(from.position, to.position, weight);
}

// Swings round the blended pivot instead of cutting across it, so a target stays at a steady distance.
glm::vec3 SphericalPosition(const CameraState& from, const CameraState& to, float weight) {
    const glm::vec3 pivot = glm::mix(from.lookAtPoint, to.lookAtPoint, weight);
    // Each offset is taken from its own look-at point, so the swing is separate from the pivot's
    // movement.
    const glm::vec3 a = from.position - from.lookAtPoint;
    const glm::vec3 b = to.position - to.lookAtPoint;
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A camera sitting on its look-at point has no direction to swing from.
    if (lengthA < 1e-5f || lengthB < 1e-5f) {
        return LinearPosition(from, to, weight);
    }
    const glm::vec3 dirA = a / lengthA;
    const glm::vec3 dirB = b / lengthB;
    const float cosine = glm::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
    glm::vec3 direction;
    if (cosine > 0.9999f || cosine < -0.9999f) {
        // Same or opposite sides: no single arc to follow.
        direction = glm::mix(dirA, dirB, weight);
        // Opposite directions cancel out near halfway, leaving nothing to normalise.
        if (glm::dot(direction, direction) < 1e-8f) {
            return LinearPosition(from, to, weight);
        }
        direction = glm::normalize(direction);
    } else {
        const float angle = std::acos(cosine);
        // Turns at a steady rate along the arc: at 90 degrees and weight 0.5 both directions get
        // about 0.707. The division is why angles near 0 and 180 degrees are handled above.
        direction =
            (std::sin((1.0f - weight) * angle) * dirA + std::sin(weight * angle) * dirB) / std::sin(angle);
    }
    // Distance blends apart from direction: from 4 to 8 at weight 0.25 it is 5.
    return pivot + direction * glm::mix(lengthA, lengthB, weight);
}

}  // namespace

CameraState InterpolateStates(const CameraState& from, const CameraState& to, float weight, BlendHint hint) {
    weight = glm::clamp(weight, 0.0f, 1.0f);
    CameraState out;
    const bool spherical = hint == BlendHint::Spherical && from.hasLookAt && to.hasLookAt;
    out.position = spherical ? SphericalPosition(from, to, weight) : LinearPosition(from, to, weight);
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, weight));
    out.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, weight);
    out.lens.nearClipPlane = glm::mix(from.lens.nearClipPlane, to.lens.nearClipPlane, weight);
    out.lens.farClipPlane = glm::mix(from.lens.farClipPlane, to.lens.farClipPlane, weight);
    out.hasLookAt = from.hasLookAt || to.hasLookAt;
    if (from.hasLookAt && to.hasLookAt) {
        out.lookAtPoint = glm::mix(from.lookAtPoint, to.lookAtPoint, weight);
    } else {
        // With only one look-at point, that one is used unblended at every weight, as mixing in
        // the unset one would drag it off target.
        out.lookAtPoint = to.hasLookAt ? to.lookAtPoint : from.lookAtPoint;
    }
    return out;
}

}  // namespace engine

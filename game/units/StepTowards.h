#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game::StepTowards {

// `from` moved towards `to` by at most `maxStep`; exactly `to` once within reach.
inline glm::vec3 Position(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return from + offset / distance * maxStep;
}

// `from` turned towards `to` by at most `maxDegrees`; exactly `to` once within reach.
inline glm::quat Rotation(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // q and -q are the same rotation: measure the shorter way round.
    const float cosine = glm::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle == 0.0f) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace game::StepTowards

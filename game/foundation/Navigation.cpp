#include "game/foundation/Navigation.h"

#include <algorithm>
#include <cmath>

namespace game::Navigation {

std::optional<std::size_t> GetNearest(std::span<const glm::vec3> positions, const glm::vec3& position) {
    const auto* nearest = GetNearest(positions, position, [](const glm::vec3& p) { return p; });
    if (nearest == nullptr) {
        return std::nullopt;
    }
    // The template returns a pointer into the span, so subtracting its start gives the index.
    return static_cast<std::size_t>(nearest - positions.data());
}

bool InView(const glm::vec3& currentPosition, const glm::vec3& currentForward,
            const glm::vec3& targetPosition, float viewAngleRadians) {
    const glm::vec3 toTarget = targetPosition - currentPosition;
    const float lengths = std::sqrt(glm::dot(toTarget, toTarget) * glm::dot(currentForward, currentForward));
    float angle = 0.0f;
    if (lengths > 1e-15f) {
        // In double, rounded once: some C libraries' float acos is an ulp off (acosf(0) just under the
        // float pi/2), which would let a target exactly abeam into a 90-degree view.
        const double cosine = std::clamp(glm::dot(toTarget, currentForward) / lengths, -1.0f, 1.0f);
        angle = static_cast<float>(std::acos(cosine));
    }
    return angle < viewAngleRadians;
}

bool InView(const engine::Transform& current, const glm::vec3& targetPosition, float viewAngleRadians) {
    return InView(current.Position(), current.Forward(), targetPosition, viewAngleRadians);
}

bool InView(const engine::Transform& current, const engine::Transform& target, float viewAngleRadians) {
    return InView(current.Position(), current.Forward(), target.Position(), viewAngleRadians);
}

}  // namespace game::Navigation

#pragma once

#include <glm/glm.hpp>

namespace game::FinderMath {

// The unit direction from `from` to `to`; zero when they coincide, so a cast along it hits nothing.
inline glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : glm::vec3(0.0f);
}

inline float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace game::FinderMath

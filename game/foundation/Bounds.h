#pragma once

#include <glm/glm.hpp>

namespace game {

// An axis-aligned box, kept as centre and size like the physics shapes it usually comes from.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& centerValue, const glm::vec3& sizeValue) : center(centerValue), size(sizeValue) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    glm::vec3 Extents() const { return size * 0.5f; }
    glm::vec3 Min() const { return center - Extents(); }
    glm::vec3 Max() const { return center + Extents(); }
};

}  // namespace game

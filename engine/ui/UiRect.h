/*
 * Rectangle arithmetic on two corners, used for both layout and clipping.
 */
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

// An axis-aligned rectangle; y grows upward.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // All four edges count as inside.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    UiRect Intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        // Without overlap max would fall below min; raising it gives a zero-sized rectangle, for
        // which Empty is true.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const UiRect&) const = default;

    // No clipping at all.
    static UiRect Unbounded() {
        // Finite, so Center is still 0, though Width and Height overflow to infinity.
        const float big = std::numeric_limits<float>::max();
        return {glm::vec2(-big), glm::vec2(big)};
    }
};

}  // namespace engine

/*
 * Small per-component helpers for vectors, plus a projection onto a line; Abs writes to its
 * argument, while the others return new values.
 */
#include "game/foundation/Vector3Extension.h"

#include <cmath>

namespace game::Vector3Extension {

void Abs(glm::vec3& value) {
    value = glm::abs(value);
}

glm::ivec2 FloorToInt2(const glm::vec3& value) {
    // floor comes before the cast because a cast alone truncates towards zero: -0.5 belongs in
    // cell -1, not 0. The result's y holds the point's z.
    return {static_cast<int>(std::floor(value.x)), static_cast<int>(std::floor(value.z))};
}

glm::ivec3 FloorToInt3(const glm::vec3& value) {
    return {static_cast<int>(std::floor(value.x)), static_cast<int>(std::floor(value.y)),
            static_cast<int>(std::floor(value.z))};
}

float InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& value) {
    const glm::vec3 span = b - a;
    const float lengthSquared = glm::dot(span, span);
    if (lengthSquared == 0.0f) {
        return 0.0f;
    }
    // With a at the origin, b = (2, 0, 0) and value = (3, 5, 0) this is 6 / 4 = 1.5; the offset
    // across the line drops out.
    return glm::dot(value - a, span) / lengthSquared;
}

glm::vec3 SetX(const glm::vec3& value, float x) {
    return {x, value.y, value.z};
}
glm::vec3 SetY(const glm::vec3& value, float y) {
    return {value.x, y, value.z};
}
glm::vec3 SetZ(const glm::vec3& value, float z) {
    return {value.x, value.y, z};
}

glm::vec3 AddX(const glm::vec3& value, float x) {
    return {value.x + x, value.y, value.z};
}
glm::vec3 AddY(const glm::vec3& value, float y) {
    return {value.x, value.y + y, value.z};
}
glm::vec3 AddZ(const glm::vec3& value, float z) {
    return {value.x, value.y, value.z + z};
}

}  // namespace game::Vector3Extension

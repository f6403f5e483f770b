#pragma once

#include <glm/glm.hpp>

namespace game::Vector3Extension {

// Every component made non-negative, in place.
void Abs(glm::vec3& value);

// Ground-plane cell of a point: (floor x, floor z).
glm::ivec2 FloorToInt2(const glm::vec3& value);
glm::ivec3 FloorToInt3(const glm::vec3& value);

// Projection of value onto the line a..b, as a fraction of a..b: 0 at a, 1 at b, not clamped.
// 0 when a == b, where there is no line to project on.
float InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& value);

// Copies with one component replaced.
glm::vec3 SetX(const glm::vec3& value, float x);
glm::vec3 SetY(const glm::vec3& value, float y);
glm::vec3 SetZ(const glm::vec3& value, float z);

// Copies with one component increased.
glm::vec3 AddX(const glm::vec3& value, float x);
glm::vec3 AddY(const glm::vec3& value, float y);
glm::vec3 AddZ(const glm::vec3& value, float z);

}  // namespace game::Vector3Extension

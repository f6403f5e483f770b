#pragma once

#include <glm/glm.hpp>

#include "game/foundation/Vector3Bool.h"

namespace game {

// Which Euler axes a mover keeps at 0 when it copies a path's rotation.
using FreezeAxes = Vector3Bool;

// `euler` with every frozen axis set to 0.
inline glm::vec3 ZeroFrozenAxes(glm::vec3 euler, const FreezeAxes& frozen) {
    euler.x = frozen.x ? 0.0f : euler.x;
    euler.y = frozen.y ? 0.0f : euler.y;
    euler.z = frozen.z ? 0.0f : euler.z;
    return euler;
}

}  // namespace game

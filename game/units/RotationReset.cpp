/*
 * Overwrites the world rotation with identity (w = 1) in each late update.
 */
#include "game/units/RotationReset.h"

#include "engine/core/Transform.h"

namespace game {

void RotationReset::OnLateUpdate() {
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game

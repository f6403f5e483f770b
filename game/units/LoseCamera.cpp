/*
 * Switches the camera object on and makes it follow and look at the boss.
 */
#include "game/units/LoseCamera.h"

#include "engine/core/SceneObject.h"

namespace game {

engine::VirtualCamera* LoseCamera::Camera() const {
    return Object().GetComponent<engine::VirtualCamera>();
}

void LoseCamera::Activate(engine::Component* boss) {
    // Done before the checks, so the object is active even without a boss.
    Object().SetActive(true);
    engine::VirtualCamera* camera = Camera();
    if (camera == nullptr || boss == nullptr) {
        return;
    }
    camera->follow = &boss->GetTransform();
    camera->lookAt = &boss->GetTransform();
}

}  // namespace game

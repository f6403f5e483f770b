/*
 * Turns the component's own transform toward the camera whenever the rig raises its camera-updated
 * event, not in a per-frame update of its own. That way the rotation is worked out from the
 * position the camera has just been given. The subscription follows the enabled state, so a
 * disabled widget keeps its last rotation.
 */
#include "game/shooting/LookAtVirtualCamera.h"

#include <glm/glm.hpp>

#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void LookAtVirtualCamera::OnCreate() {
    _transform = &GetTransform();
}

void LookAtVirtualCamera::OnEnable() {
    GetWorld().Get<engine::CameraRig>().CameraUpdated().Subscribe(this, &LookAtVirtualCamera::CameraUpdated);
}

void LookAtVirtualCamera::OnDisable() {
    GetWorld().Get<engine::CameraRig>().CameraUpdated().Unsubscribe(this,
                                                                    &LookAtVirtualCamera::CameraUpdated);
}

void LookAtVirtualCamera::CameraUpdated(engine::CameraBrain& brain) {
    const glm::vec3 direction = brain.GetTransform().Position() - _transform->Position();
    // Standing on the camera there is no direction to face.
    if (glm::dot(direction, direction) > 1e-12f) {
        // The length is compared squared, so 1e-12 stands for a distance of 0.000001 units.
        _transform->SetRotation(engine::LookRotation(direction));
    }
}

}  // namespace game

/*
 * Holds a plate at a fixed offset from a head and aims it at the main camera. OnCreate records the
 * camera's transform and the offset, and OnLateUpdate applies both each frame.
 */
#include "game/ui/HelpPlate.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

void HelpPlate::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, head);
}

void HelpPlate::OnCreate() {
    if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
        _target = &camera->GetTransform();
    }
    if (engine::Transform* followed = head.Get()) {
        // Taken once from the starting placement and kept along world axes, so turning the head
        // does not swing the plate around it.
        _offset = GetTransform().Position() - followed->Position();
    }
}

void HelpPlate::OnLateUpdate() {
    if (!_target) {
        // The main camera may arrive after the plate (a level built before the cameras are live).
        if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
            _target = &camera->GetTransform();
        }
    }
    if (engine::Transform* looked = _target.Get()) {
        GetTransform().LookAt(looked->Position());
    }
    if (engine::Transform* followed = head.Get()) {
        GetTransform().SetPosition(followed->Position() + _offset);
    }
}

}  // namespace game

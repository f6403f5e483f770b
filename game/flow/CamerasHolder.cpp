/*
 * Finds the scene's cameras by position or by name and initialises them, passing over references
 * whose camera is gone.
 */
#include "game/flow/CamerasHolder.h"

#include "engine/core/Fields.h"

namespace game {

void CamerasHolder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, cameras);
}

// An index below 0 or from Count() up gives null, and so does a slot whose camera is gone, so
// callers have to check the result.
VirtualCamera* CamerasHolder::Item(int index) const {
    return index >= 0 && index < Count() ? cameras[static_cast<size_t>(index)].Get() : nullptr;
}

VirtualCamera* CamerasHolder::Item(CameraName name) const {
    for (const engine::Ref<VirtualCamera>& camera : cameras) {
        if (VirtualCamera* live = camera.Get(); live != nullptr && live->Name() == name) {
            return live;
        }
    }
    return nullptr;
}

void CamerasHolder::Initialize() {
    for (const engine::Ref<VirtualCamera>& camera : cameras) {
        if (VirtualCamera* live = camera.Get()) {
            live->Initialize();
        }
    }
}

}  // namespace game

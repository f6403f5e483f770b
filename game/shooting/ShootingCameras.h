#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/FieldMacro.h"
#include "engine/core/Ref.h"

namespace game {

// A level's two shooting cameras: the wide view and the scope view. Each carries a point-of-view aim
// stage whose pan and tilt the aim controller drives.
struct ShootingCameras {
    engine::Ref<engine::VirtualCamera> defaultCamera;
    engine::Ref<engine::VirtualCamera> zoomCamera;

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, defaultCamera);
        LONGSHOT_FIELD(f, zoomCamera);
    }
};

}  // namespace game

#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"

namespace game {

// Turns a world-space widget to face the rendering camera, each time the rig has placed it this frame.
class LookAtVirtualCamera : public engine::Component {
public:
    static constexpr const char* TypeName = "LookAtVirtualCamera";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CameraUpdated(engine::CameraBrain& brain);

    engine::Transform* _transform = nullptr;
};

}  // namespace game

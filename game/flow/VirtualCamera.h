#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/CameraName.h"

namespace game {

// Names the rig camera on the same object, so states can switch to it by name.
class VirtualCamera : public engine::Component {
public:
    static constexpr const char* TypeName = "VirtualCamera";

    CameraName name = CameraName::Menu;

    void Reflect(engine::Fields& fields) override;

    CameraName Name() const { return name; }
    engine::VirtualCamera* Camera() const { return _camera.Get(); }
    void Initialize();

private:
    engine::Ref<engine::VirtualCamera> _camera;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/CameraName.h"
#include "game/flow/VirtualCamera.h"

namespace game {

class CamerasHolder;

// Keeps one named camera's object active at a time; the rig blends to whichever is live.
class CamerasSwitcher : public engine::Component, public engine::IInitializable {
public:
    static constexpr const char* TypeName = "CamerasSwitcher";

    bool deactivateAllOnStart = false;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    void Initialize() override;

    // A name no camera carries leaves none of the holder's cameras active.
    void Switch(CameraName name);
    VirtualCamera* CurrentCamera() const { return _currentCamera.Get(); }

    void SetHolder(CamerasHolder* holder) { _holder = holder; }

private:
    CamerasHolder* _holder = nullptr;
    engine::Ref<VirtualCamera> _currentCamera;
};

}  // namespace game

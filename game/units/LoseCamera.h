#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/ILoseCamera.h"

namespace game {

// The view shown after a defeat: the virtual camera on this object goes live and follows and looks at
// the boss. The game-over state switches the object off again when it leaves.
class LoseCamera : public engine::Component, public ILoseCamera {
public:
    static constexpr const char* TypeName = "LoseCamera";

    // A null boss only brings the camera up where it stands.
    void Activate(engine::Component* boss) override;

    engine::VirtualCamera* Camera() const;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Where other parts sit on a gun body in the lobby: the aim on top, the power in the middle, and the
// muzzle where the test bullets leave.
class LobbyGunPoints : public engine::Component {
public:
    static constexpr const char* TypeName = "LobbyGunPoints";

    engine::Ref<engine::Transform> aimPoint;
    engine::Ref<engine::Transform> centerPoint;
    engine::Ref<engine::Transform> gunPoint;

    void Reflect(engine::Fields& fields) override;

    engine::Transform* AimPoint() const { return aimPoint.Get(); }
    engine::Transform* CenterPoint() const { return centerPoint.Get(); }
    engine::Transform* GunPoint() const { return gunPoint.Get(); }
};

}  // namespace game

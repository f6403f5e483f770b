#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/common/LobbyGunPartType.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolObject.h"

namespace game {

// A part model in the lobby: owned ones can be picked up and dragged onto the gun, locked placeholders
// cannot. Its index in its catalogue is set when the step lays it out.
class GunPart : public PoolObject {
public:
    static constexpr const char* TypeName = "GunPart";

    // Designer: only unlocked parts can be picked up; attaching one clears it.
    bool IsUnlocked = true;
    LobbyGunPartType Type = LobbyGunPartType::Gun;
    // Designer, optional: shown when the part is attached.
    engine::Ref<PoolEffect> PlaceEffect;
    // Set when laid out.
    int Id = 0;

    void Reflect(engine::Fields& fields) override;

    // Where a released part slides back to: its local position under its place point once laid out.
    glm::vec3 DefaultLocalPosition() const { return _defaultLocalPosition; }
    // After the part has been attached to the gun.
    virtual void Placed() {}

protected:
    void OnStart() override;

private:
    glm::vec3 _defaultLocalPosition{0.0f};
};

// Ammunition is not shown on the gun: it disappears once attached.
class GunPower : public GunPart {
public:
    static constexpr const char* TypeName = "GunPower";

    void Placed() override { Object().SetActive(false); }
};

}  // namespace game

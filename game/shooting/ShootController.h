#pragma once

#include "engine/core/Event.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ShootControllerBase.h"

namespace game {

// The automatic trigger: fires every DelayBetweenShots while active, from the first frame after
// activation until the finger lifts. No scope needed, no reload bar or sound.
class ShootController : public ShootControllerBase {
public:
    static constexpr const char* TypeName = "ShootController";

    void Deactivate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Launch speed is power world units per second.
    float SpeedFactor() const override { return 1.0f; }
    void PrepareBullet(Bullet& bullet, const ShotAim& aim, const glm::vec3& barrel) override;
    void HandOverLastShot(Bullet& bullet, const ShotAim& aim) override;
    const char* LogName() const override { return TypeName; }

private:
    engine::ScopedConnection _upConnection;
};

}  // namespace game

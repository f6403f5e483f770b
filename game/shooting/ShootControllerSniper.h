#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/tween/Timers.h"
#include "engine/ui/Image.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ShootControllerBase.h"

namespace game {

// The sniper's trigger: one shot per release of the finger while the scope is up, a cool-down shown by
// the reload bar with the reload sound 0.75 s before the gun is ready, and a search that lights the
// boss's weak spot under the crosshair.
class ShootControllerSniper : public ShootControllerBase {
public:
    static constexpr const char* TypeName = "ShootControllerSniper";

    engine::Ref<engine::Image> reloadingProgressBar;
    engine::Ref<engine::AudioSource> _reloadSound;

    void Reflect(engine::Fields& fields) override;

    void Activate() override;
    void Deactivate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Launch speed is power × 1.5 world units per second.
    float SpeedFactor() const override { return 1.5f; }
    void PrepareBullet(Bullet& bullet, const ShotAim& aim, const glm::vec3& barrel) override;
    void HandOverLastShot(Bullet& bullet, const ShotAim& aim) override;
    const char* LogName() const override { return TypeName; }

private:
    void TryShoot(InputResult input);
    void SearchDamagePointVisual();
    void SetReloadFill(float fill);

    engine::ScopedConnection _upConnection;
    bool _reloadingSoundTimer = false;
    engine::TimerHandle _searchDamagePointVisual;
};

}  // namespace game

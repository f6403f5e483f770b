#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Timers.h"
#include "engine/ui/Image.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IShootController.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ShootSeams.h"

namespace game {

class AimController;
class Bullet;
class IActivatable;
class ZoomController;

// The sniper's trigger: one shot per release of the finger while the scope is up, a cool-down shown by
// the reload bar with the reload sound 0.75 s before the gun is ready, and a search that lights the
// boss's weak spot under the crosshair. Decides whether a bullet is the level's last shot, which the
// final bullet camera replays instead of the simulation.
class ShootControllerSniper : public engine::Component, public IShootController {
public:
    static constexpr const char* TypeName = "ShootControllerSniper";

    // Launch speed is power × 1.5 world units per second.
    float power = 100.0f;
    float ragdollDamage = 0.0f;
    float ragdollForce = 0.0f;
    engine::Ref<engine::Transform> bulletsContainer;
    engine::Ref<engine::SceneObject> finalBulletController;  // carries the IFinalBulletCamera
    SphereCastFinder* enemyFinder = nullptr;
    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IShootEnemies
    engine::Ref<engine::Image> reloadingProgressBar;
    engine::Ref<engine::AudioSource> _reloadSound;
    engine::Ref<DamageDistanceModifier> damageModifier;

    void Reflect(engine::Fields& fields) override;

    // IShootController
    engine::Event<>& LastShot() override { return lastShot_; }
    bool IsLastShot() const override { return isLastShot_; }
    void SetIsLastShot(bool value) override { isLastShot_ = value; }
    void SetGun(Gun* gun) override;
    void HideGun() override;
    void TryActivate() override;
    void Deactivate() override;
    void Load(const ShootingCameras& cameras) override;
    void Reset() override;

    void Activate();
    bool IsActive() const { return _isActive; }
    float ElapsedTime() const { return _elapsedTime; }
    Gun* CurrentGun() const { return _gun.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void TryShoot(InputResult input);
    void Shoot();
    engine::Routine Burst();
    void LaunchBullet(int index);
    void SearchDamagePointVisual();
    void SetReloadFill(float fill);
    IShootEnemies* Enemies() const;

    engine::Signal<> lastShot_;
    engine::ScopedConnection upConnection_;
    ShootingCameras _shootingCameras;
    ZoomController* _zoomController = nullptr;
    AimController* _aimController = nullptr;
    IActivatable* _activatable = nullptr;
    engine::Ref<engine::Camera> _camera;
    glm::vec3 _screenCenter{0.0f};
    float _elapsedTime = 0.0f;
    bool _isActive = false;
    bool _reloadingSoundTimer = false;
    bool isLastShot_ = false;
    engine::Ref<Gun> _gun;
    engine::TimerHandle _searchDamagePointVisual;
};

}  // namespace game

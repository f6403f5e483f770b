#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/IShootController.h"
#include "game/shooting/IShootEnemies.h"

namespace game {

class AimController;
class Bullet;
class IActivatable;
class ZoomController;
struct ShotAim;

// What both triggers share: the gun and the level's cameras, the burst, where each bullet goes and
// whether it is the level's last shot, which the final bullet camera replays instead of the simulation.
// The variants decide when to shoot and what the last shot does to the gun.
class ShootControllerBase : public engine::Component, public IShootController {
public:
    float power = 100.0f;
    float ragdollDamage = 0.0f;
    float ragdollForce = 0.0f;
    engine::Ref<engine::Transform> bulletsContainer;
    engine::Ref<engine::SceneObject> finalBulletController;  // carries the IFinalBulletCamera
    SphereCastFinder* enemyFinder = nullptr;
    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IShootEnemies
    engine::Ref<DamageDistanceModifier> damageModifier;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& LastShot() override { return _lastShot; }
    // A shot begins: the trigger is pulled, before the gun's charge time.
    engine::Event<>& Fired() { return _fired; }
    bool IsLastShot() const override { return _isLastShot; }
    void SetIsLastShot(bool value) override { _isLastShot = value; }
    bool LastShotSkipped() const override;
    // The gun's scope sets the scope camera's lens, now and at every level load.
    void SetGun(Gun* gun) override;
    void HideGun() override;
    void TryActivate() override;
    void Load(const ShootingCameras& cameras) override;
    void Reset() override;

    virtual void Activate();
    bool IsActive() const { return _isActive; }
    float ElapsedTime() const { return _elapsedTime; }
    // How fast a bullet leaves the barrel: the controller's power, scaled by the loaded bullet.
    float BulletSpeed() const;
    // What one bullet of the current gun deals before a damage point multiplies it.
    float BulletDamage() const;
    Gun* CurrentGun() const { return _gun.Get(); }

protected:
    void OnCreate() override;

    // The switch-off both variants share: no firing, no highlight, no aiming.
    void DeactivateAiming();
    void StartBurst();
    float DelayBetweenShots() const;
    // Where the crosshair is now: the window may have changed size since the scene was made.
    glm::vec2 ScreenCenter() const;
    // Bullet speed per unit of power.
    virtual float SpeedFactor() const = 0;
    // Runs for each bullet before it leaves; the sniper clears its trail here.
    virtual void PrepareBullet(Bullet& /*bullet*/, const ShotAim& /*aim*/, const glm::vec3& /*barrel*/) {}
    // The bullet camera has taken `bullet`: hand it over and take the gun out of the picture.
    virtual void HandOverLastShot(Bullet& bullet, const ShotAim& aim) = 0;
    virtual const char* LogName() const = 0;

    ZoomController* _zoomController = nullptr;
    AimController* _aimController = nullptr;
    IActivatable* _activatable = nullptr;
    engine::Ref<engine::Camera> _camera;
    float _elapsedTime = 0.0f;
    bool _isActive = false;
    engine::Ref<Gun> _gun;

private:
    engine::Routine Burst();
    void ApplyScopeLens();
    void LaunchBullet(int index);

    engine::Signal<> _lastShot{"ShootControllerBase.LastShot"};
    engine::Signal<> _fired{"ShootControllerBase.Fired"};
    bool _isLastShot = false;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IShootController.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ShootSeams.h"

namespace game {

class AimController;
class IActivatable;
class ZoomController;

// The automatic trigger: fires every DelayBetweenShots while active, from the first frame after
// activation until the finger lifts. No scope needed, no reload bar or sound.
class ShootController : public engine::Component, public IShootController {
public:
    static constexpr const char* TypeName = "ShootController";

    // Launch speed is power world units per second.
    float power = 100.0f;
    float ragdollDamage = 0.0f;
    float ragdollForce = 0.0f;
    engine::Ref<engine::Transform> bulletsContainer;
    engine::Ref<engine::SceneObject> finalBulletController;  // carries the IFinalBulletCamera
    SphereCastFinder* enemyFinder = nullptr;
    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IShootEnemies
    engine::Ref<DamageDistanceModifier> damageModifier;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& LastShot() override { return lastShot_; }
    bool IsLastShot() const override { return isLastShot_; }
    void SetIsLastShot(bool value) override { isLastShot_ = value; }
    void SetGun(Gun* gun) override { _gun = engine::Ref<Gun>(gun); }
    void HideGun() override;
    void TryActivate() override;
    void Deactivate() override;
    void Load(const ShootingCameras& cameras) override;
    void Reset() override;

    void Activate();
    bool IsActive() const { return _isActive; }
    float ElapsedTime() const { return _elapsedTime; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Shoot();
    engine::Routine Burst();
    void LaunchBullet(int index);

    engine::Signal<> lastShot_;
    engine::ScopedConnection upConnection_;
    ZoomController* _zoomController = nullptr;
    AimController* _aimController = nullptr;
    IActivatable* _activatable = nullptr;
    engine::Ref<engine::Camera> _camera;
    glm::vec3 _screenCenter{0.0f};
    float _elapsedTime = 0.0f;
    bool _isActive = false;
    bool isLastShot_ = false;
    engine::Ref<Gun> _gun;
};

}  // namespace game

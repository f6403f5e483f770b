/*
 * Turns a trigger pull into a burst of pooled bullets and picks out the one that ends the level. A
 * subclass decides when to call StartBurst; the Burst routine then waits out the charge time and
 * calls LaunchBullet for each shot. LaunchBullet aims through AimShot, asks WillBeLastShot and
 * either launches the bullet or hands it to the subclass for the bullet camera. The _isLastShot
 * flag links these steps: once set it ends the burst, and Reset clears it between levels. The
 * components found in OnCreate are optional, so each use tests them for null.
 */
#include "game/shooting/ShootControllerBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/InterfaceOn.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/AimController.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletLaunchInfo.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/IShootBoss.h"
#include "game/shooting/IShootEnemies.h"
#include "game/shooting/ScopeLens.h"
#include "game/shooting/ShotAim.h"
#include "game/shooting/WeaponSettings.h"
#include "game/shooting/ZoomController.h"

namespace game {

void ShootControllerBase::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, power, {0.0, 1e6});
    LONGSHOT_FIELD(fields, ragdollDamage);
    LONGSHOT_FIELD(fields, ragdollForce);
    LONGSHOT_FIELD(fields, bulletsContainer);
    LONGSHOT_FIELD(fields, finalBulletController);
    LONGSHOT_FIELD(fields, enemyFinder);
    LONGSHOT_FIELD(fields, enemiesManager);
    LONGSHOT_FIELD(fields, damageModifier);
}

void ShootControllerBase::OnCreate() {
    _zoomController = Object().GetComponent<ZoomController>();
    _aimController = Object().GetComponent<AimController>();
    _activatable = Object().GetComponent<IActivatable>();
    _camera = engine::Camera::Main(GetWorld());
}

glm::vec2 ShootControllerBase::ScreenCenter() const {
    return GetWorld().Get<engine::Screen>().Center();
}

void ShootControllerBase::HideGun() {
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(false);
    }
}

void ShootControllerBase::SetGun(Gun* gun) {
    _gun = engine::Ref<Gun>(gun);
    ApplyScopeLens();
}

// Without a zoom controller, a gun or a lens on the gun, the zoom value stays as it was.
void ShootControllerBase::ApplyScopeLens() {
    const Gun* gun = _gun.Get();
    const ScopeLens* lens = gun != nullptr ? gun->Lens() : nullptr;
    if (_zoomController != nullptr && lens != nullptr) {
        _zoomController->SetZoomValue(lens->fieldOfView);
    }
}

// With power 100, the sniper's factor 1.5 and a bullet factor of 2 the speed is 300; with no gun
// or no bullet the last factor is 1 and the speed is 150.
float ShootControllerBase::BulletSpeed() const {
    const Bullet* bullet = _gun ? _gun->GetBullet() : nullptr;
    return power * SpeedFactor() * (bullet != nullptr ? bullet->speedFactor : 1.0f);
}

float ShootControllerBase::BulletDamage() const {
    const WeaponSettings* settings = _gun ? _gun->Settings() : nullptr;
    return settings != nullptr ? settings->Damage : 1.0f;
}

void ShootControllerBase::Load(const ShootingCameras& cameras) {
    if (_zoomController != nullptr) {
        _zoomController->Load(cameras);
    }
    // SetGun may have run before these cameras were loaded, so the lens is applied again once the
    // zoom controller has them.
    ApplyScopeLens();
    if (_aimController != nullptr) {
        _aimController->Load();
    }
}

void ShootControllerBase::TryActivate() {
    if (_aimController != nullptr) {
        _aimController->Activate();
    }
    // Play starts from a press of the zoom button: that finger, still down, fires when it lifts. Without
    // a press the scope can still be aimed but firing waits for the next activation.
    if (GetWorld().Get<engine::Input>().PointerHeld()) {
        Activate();
    }
}

void ShootControllerBase::Activate() {
    _isActive = true;
    if (_activatable != nullptr) {
        _activatable->Activate();
    }
    if (_zoomController != nullptr) {
        _zoomController->ShowAim();
    }
}

void ShootControllerBase::DeactivateAiming() {
    _isActive = false;
    if (_activatable != nullptr) {
        _activatable->Deactivate();
    }
    if (_aimController != nullptr) {
        _aimController->Deactivate();
    }
}

void ShootControllerBase::Reset() {
    if (auto* finalBullet = InterfaceOn<IFinalBulletCamera>(finalBulletController)) {
        finalBullet->Reset();
    }
    // Left set, this flag would end the next burst before its first bullet.
    _isLastShot = false;
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(true);
    }
}

float ShootControllerBase::DelayBetweenShots() const {
    const WeaponSettings* settings = _gun ? _gun->Settings() : nullptr;
    return settings != nullptr ? settings->DelayBetweenShots : 0.0f;
}

// The sound plays at the pull, while the effect and the bullets wait for the charge time inside
// Burst. Without a gun nothing starts.
void ShootControllerBase::StartBurst() {
    if (Gun* gun = _gun.Get()) {
        gun->PlayShootSound();
        StartRoutine(Burst());
    }
}

engine::Routine ShootControllerBase::Burst() {
    const engine::Ref<Gun> gun = _gun;
    // A gun without settings fires one bullet at once.
    const WeaponSettings* configured = gun ? gun->Settings() : nullptr;
    // The settings are copied into locals before the first wait, so the loop does not read them
    // through the gun after a suspension.
    const float chargeTime = configured != nullptr ? configured->ChargeTime : 0.0f;
    const int shotsInRow = configured != nullptr ? configured->ShotsInRow : 1;
    const float delayInRow = configured != nullptr ? configured->DelayBetweenShotsInRow : 0.0f;
    co_await engine::WaitSeconds{chargeTime};
    // Other code runs during the wait and may destroy the gun, so the reference is tested again
    // here and after each delay in the loop.
    if (!gun) {
        co_return;
    }
    gun->ShowShootEffect();
    // With three shots and a delay of 0.1 s, bullets leave 0, 0.1 and 0.2 s after the charge. If
    // the second becomes the last shot, the flag is set when the loop tests it again and the third
    // is not fired.
    for (int i = 0; i < shotsInRow && !_isLastShot; ++i) {
        LaunchBullet(i);
        co_await engine::WaitSeconds{delayInRow};
        if (!gun) {
            co_return;
        }
    }
}

void ShootControllerBase::LaunchBullet(int index) {
    Gun* gun = _gun.Get();
    engine::Camera* camera = _camera.Get();
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const Bullet* bulletTemplate = gun != nullptr ? gun->GetBullet() : nullptr;
    // A failure drops only this bullet: the burst goes on and logs again for the next one.
    if (camera == nullptr || pool == nullptr || bulletTemplate == nullptr) {
        GetWorld().GetLog().Error("[{}] Can't launch bullet {}: no camera, pool or bullet", LogName(), index);
        return;
    }
    engine::Transform& barrel = gun->GunPoints(index);
    gun->Shoot(nullptr);
    // The aim is taken anew for each bullet, so the later bullets of a burst follow the crosshair
    // as it moves.
    const ShotAim aim = AimShot(GetWorld().Get<engine::Physics>(), *camera, glm::vec3(ScreenCenter(), 0.0f),
                                enemyFinder, barrel.Position());

    Bullet* bullet =
        pool->PopOrCreate(*bulletTemplate, barrel.Position(), barrel.Rotation(), bulletsContainer.Get());
    // The bullet came out of the pool with the barrel's rotation, which may differ from the line
    // to the aimed point.
    bullet->GetTransform().SetRotation(glm::quatLookAt(aim.direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    PrepareBullet(*bullet, aim, barrel.Position());
    const float damage = BulletDamage();
    const BulletLaunchInfo launch(damage, ragdollDamage, ragdollForce, aim.direction * BulletSpeed(),
                                  aim.hitInfo);

    // A true result implies that aim.boss is not null, which is why the branches below use it
    // without a test.
    const bool lastShot = WillBeLastShot(aim, InterfaceOn<IShootEnemies>(enemiesManager),
                                         bullet->GetTransform().Position(), damage);
    // The health test in WillBeLastShot also passes for a boss already at zero health, so only
    // IsAlive tells a killing bullet from a surplus one.
    if (lastShot && !aim.boss->IsAlive()) {
        // An earlier bullet of the burst finished the boss: this one is not needed.
        bullet->Push();
        return;
    }
    if (lastShot) {
        // The flag is set first and the event raised last, so a listener finds IsLastShot true,
        // the boss told to wait and the bullet already handed over.
        _isLastShot = true;
        if (_zoomController != nullptr) {
            _zoomController->ZoomOut();
        }
        bullet->Setup(launch);
        aim.boss->WaitForDeath();
        HandOverLastShot(*bullet, aim);
        _lastShot.Raise();
        return;
    }
    bullet->Launch(launch);
}

}  // namespace game

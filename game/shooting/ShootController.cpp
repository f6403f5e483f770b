#include "game/shooting/ShootController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "game/flow/FlowSeams.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/AimController.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletLaunchInfo.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/ShotAim.h"
#include "game/shooting/WeaponSettings.h"
#include "game/shooting/ZoomController.h"

namespace game {
namespace {

// What the distance modifier is asked about a shot that found no boss.
constexpr float MissDistance = 150.0f;

}  // namespace

void ShootController::Reflect(engine::Fields& fields) {
    fields("power", power, {0.0, 1e6})("ragdollDamage", ragdollDamage)("ragdollForce", ragdollForce)(
        "bulletsContainer", bulletsContainer)("finalBulletController", finalBulletController)(
        "enemyFinder", enemyFinder)("enemiesManager", enemiesManager)("damageModifier", damageModifier);
}

void ShootController::OnCreate() {
    _zoomController = Object().GetComponent<ZoomController>();
    _aimController = Object().GetComponent<AimController>();
    _activatable = Object().GetComponent<IActivatable>();
    _camera = engine::Camera::Main(GetWorld());
    const engine::Screen& screen = GetWorld().Get<engine::Screen>();
    _screenCenter =
        glm::vec3(static_cast<float>(screen.Width() / 2), static_cast<float>(screen.Height() / 2), 0.0f);
}

void ShootController::OnEnable() {
    // Lifting the finger stops the fire.
    upConnection_ = InputHandler::OnUp(GetWorld()).Connect([this](InputResult) { _isActive = false; });
}

void ShootController::OnDisable() {
    upConnection_.Disconnect();
}

void ShootController::HideGun() {
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(false);
    }
}

void ShootController::Load(const ShootingCameras& cameras) {
    if (_zoomController != nullptr) {
        _zoomController->Load(cameras);
    }
    if (_aimController != nullptr) {
        _aimController->Load();
    }
}

void ShootController::TryActivate() {
    if (_aimController != nullptr) {
        _aimController->Activate();
    }
    if (GetWorld().Get<engine::Input>().PointerHeld()) {
        Activate();
    }
}

void ShootController::Activate() {
    _isActive = true;
    if (_activatable != nullptr) {
        _activatable->Activate();
    }
    if (_zoomController != nullptr) {
        _zoomController->ShowAim();
    }
}

void ShootController::Deactivate() {
    // The cool-down carries over to the next activation.
    _isActive = false;
    if (_activatable != nullptr) {
        _activatable->Deactivate();
    }
    if (_aimController != nullptr) {
        _aimController->Deactivate();
    }
}

void ShootController::Reset() {
    if (auto* finalBullet = SeamOn<IFinalBulletCamera>(finalBulletController)) {
        finalBullet->Reset();
    }
    isLastShot_ = false;
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(true);
    }
}

void ShootController::OnUpdate() {
    if (!_isActive) {
        return;
    }
    _elapsedTime -= GetWorld().GetTime().DeltaTime();
    if (_elapsedTime <= 0.0f) {
        const WeaponSettings* settings = _gun ? _gun->Settings() : nullptr;
        _elapsedTime = settings != nullptr ? settings->DelayBetweenShots : 0.0f;
        Shoot();
    }
}

void ShootController::Shoot() {
    if (Gun* gun = _gun.Get()) {
        gun->PlayShootSound();
        StartRoutine(Burst());
    }
}

engine::Routine ShootController::Burst() {
    const engine::Ref<Gun> gun = _gun;
    const WeaponSettings* configured = gun ? gun->Settings() : nullptr;
    const float chargeTime = configured != nullptr ? configured->ChargeTime : 0.0f;
    const int shotsInRow = configured != nullptr ? configured->ShotsInRow : 1;
    const float delayInRow = configured != nullptr ? configured->DelayBetweenShotsInRow : 0.0f;
    co_await engine::WaitSeconds{chargeTime};
    if (!gun) {
        co_return;
    }
    gun->ShowShootEffect();
    for (int i = 0; i < shotsInRow && !isLastShot_; ++i) {
        LaunchBullet(i);
        co_await engine::WaitSeconds{delayInRow};
        if (!gun) {
            co_return;
        }
    }
}

void ShootController::LaunchBullet(int index) {
    Gun* gun = _gun.Get();
    engine::Camera* camera = _camera.Get();
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const Bullet* bulletTemplate = gun != nullptr ? gun->GetBullet() : nullptr;
    if (camera == nullptr || pool == nullptr || bulletTemplate == nullptr) {
        GetWorld().GetLog().Error("[ShootController] Can't launch bullet {}: no camera, pool or bullet",
                                  index);
        return;
    }
    engine::Transform& barrel = gun->GunPoints(index);
    gun->Shoot(nullptr);
    const ShotAim aim =
        AimShot(GetWorld().Get<engine::Physics>(), *camera, _screenCenter, enemyFinder, barrel.Position());
    if (const DamageDistanceModifier* modifier = damageModifier.Get();
        modifier != nullptr && aim.boss != nullptr) {
        // Asked and set aside: every bullet deals 1 until distance is meant to matter.
        (void)modifier->Modify(1.0f,
                               aim.found ? glm::distance(barrel.Position(), aim.hit.point) : MissDistance);
    }

    Bullet* bullet =
        pool->PopOrCreate(*bulletTemplate, barrel.Position(), barrel.Rotation(), bulletsContainer.Get());
    bullet->GetTransform().SetRotation(glm::quatLookAt(aim.direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    const BulletLaunchInfo launch(1.0f, ragdollDamage, ragdollForce, aim.direction * power, aim.hitInfo);

    const bool lastShot =
        WillBeLastShot(aim, SeamOn<IShootEnemies>(enemiesManager), bullet->GetTransform().Position());
    if (lastShot && !aim.boss->IsAlive()) {
        bullet->Push();
        return;
    }
    if (lastShot) {
        isLastShot_ = true;
        if (_zoomController != nullptr) {
            _zoomController->ZoomOut();
        }
        bullet->Setup(launch);
        aim.boss->WaitForDeath();
        if (auto* finalBullet = SeamOn<IFinalBulletCamera>(finalBulletController)) {
            // The camera returns the bullet to the pool when it arrives.
            const engine::Ref<Bullet> ridden(bullet);
            finalBullet->Activate(bullet->GetTransform(), aim.hit.rigidbody, [ridden] {
                if (Bullet* live = ridden.Get()) {
                    live->Push();
                }
            });
        }
        HideGun();
        lastShot_.Raise();
        return;
    }
    bullet->Launch(launch);
}

}  // namespace game

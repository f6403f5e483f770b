#include "game/shooting/ShootController.h"

#include "engine/core/World.h"
#include "game/foundation/InterfaceOn.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/ShotAim.h"

namespace game {
namespace {

// What the distance modifier is asked about a shot that found no boss.
constexpr float MissDistance = 150.0f;

}  // namespace

void ShootController::OnEnable() {
    // Lifting the finger stops the fire.
    _upConnection = InputHandler::OnUp(GetWorld()).Connect(this, [this](InputResult) { _isActive = false; });
}

void ShootController::OnDisable() {
    _upConnection.Disconnect();
}

void ShootController::Deactivate() {
    // The cool-down carries over to the next activation.
    DeactivateAiming();
}

void ShootController::OnUpdate() {
    if (!_isActive) {
        return;
    }
    _elapsedTime -= GetWorld().GetTime().DeltaTime();
    if (_elapsedTime <= 0.0f) {
        _elapsedTime = DelayBetweenShots();
        StartBurst();
    }
}

void ShootController::PrepareBullet(Bullet& /*bullet*/, const ShotAim& aim, const glm::vec3& barrel) {
    if (const DamageDistanceModifier* modifier = damageModifier.Get();
        modifier != nullptr && aim.boss != nullptr) {
        // Asked and set aside: every bullet deals 1 until distance is meant to matter.
        (void)modifier->Modify(1.0f, aim.found ? glm::distance(barrel, aim.hit.point) : MissDistance);
    }
}

void ShootController::HandOverLastShot(Bullet& bullet, const ShotAim& aim) {
    if (auto* finalBullet = InterfaceOn<IFinalBulletCamera>(finalBulletController)) {
        // The camera returns the bullet to the pool when it arrives.
        const engine::Ref<Bullet> ridden(&bullet);
        finalBullet->Activate(bullet.GetTransform(), aim.hit.rigidbody, [ridden] {
            if (Bullet* live = ridden.Get()) {
                live->Push();
            }
        });
    }
    HideGun();
}

}  // namespace game

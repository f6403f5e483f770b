/*
 * Runs an enemy's throws as a routine. Each round registers a release callback with the
 * animation's event trigger and starts the throw animation; the callback then lets the projectile
 * go. The projectile comes from the pool, flies as a tween and on arrival costs the player health.
 * _inHand links the steps: it is set when a projectile is taken and cleared at release, so one
 * projectile is not thrown twice.
 */
#include "game/units/EnemyShootingController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/PoolManager.h"
#include "game/units/AnimationEventTrigger.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/Player.h"

namespace game {

void EnemyShootingController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, hasStartAttackDelay);
    LONGSHOT_FIELD(fields, startAttackDelay, {0, 3600});
    LONGSHOT_FIELD(fields, shootingFrequency, {0, 3600});
    LONGSHOT_FIELD(fields, duration, {0, 3600});
    LONGSHOT_FIELD(fields, ease);
    LONGSHOT_FIELD(fields, preloadProjectile);
    LONGSHOT_FIELD(fields, projectile);
    LONGSHOT_FIELD(fields, shootPoint);
    LONGSHOT_FIELD(fields, animator);
    LONGSHOT_FIELD(fields, throwSound);
    LONGSHOT_FIELD(fields, throwVolume, {0.0, 1.0});
}

void EnemyShootingController::LoadTarget(Player* target) {
    _target = target;
}

void EnemyShootingController::Activate() {
    // A loop ends with its object's deactivation too, so a reactivated enemy may start a fresh one.
    if (_isActive && _loop.IsRunning()) {
        return;
    }
    _isActive = true;
    _loop = StartRoutine(ThrowingLoop());
}

void EnemyShootingController::Deactivate() {
    _isActive = false;
    StopRoutine(_loop);
    _loop = {};
}

engine::Routine EnemyShootingController::ThrowingLoop() {
    if (hasStartAttackDelay) {
        // With a startAttackDelay of 2 the first throw animation begins 2 to 3 seconds after
        // activation; without the flag it begins at once.
        co_await engine::WaitSeconds{startAttackDelay + GetWorld().GetRandom().Value()};
    }
    while (_isActive) {
        if (preloadProjectile) {
            PrepareProjectile();
        }
        if (AnimationEventTrigger* trigger = EventTrigger()) {
            // Registered before the animation starts, so the release event finds its callback
            // waiting.
            trigger->AddCallback([this] { ThrowProjectile(); });
        }
        if (EnemyAnimator* thrower = animator.Get()) {
            thrower->ThrowProjectile();
        }
        // Counted from the start of the animation, not from release or arrival, so with a long
        // flight several projectiles can be in the air.
        co_await engine::WaitSeconds{shootingFrequency};
    }
}

AnimationEventTrigger* EnemyShootingController::EventTrigger() {
    // The trigger is searched for under the animator and kept; the search repeats while none is
    // found or once the kept one is gone.
    if (!_eventTrigger) {
        if (EnemyAnimator* thrower = animator.Get()) {
            _eventTrigger = thrower->Object().GetComponentInChildren<AnimationEventTrigger>();
        }
    }
    return _eventTrigger.Get();
}

void EnemyShootingController::PrepareProjectile() {
    // A throw cut short (a hit during the wind-up) leaves its projectile in the hand: keep that one
    // rather than piling a new one on top of it.
    if (_inHand && _currentProjectile) {
        return;
    }
    _inHand = false;
    const Projectile* prefab = projectile.Get();
    engine::Transform* hand = shootPoint.Get();
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (prefab == nullptr || pool == nullptr) {
        GetWorld().GetLog().Warning("EnemyShootingController on '{}' has no {}", Object().Name(),
                                    prefab == nullptr ? "projectile" : "pool to take it from");
        return;
    }
    const glm::vec3 at = hand != nullptr ? hand->Position() : GetTransform().Position();
    _currentProjectile = pool->PopOrCreate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), hand);
    // Stays false when the pool yields nothing, and ThrowProjectile then returns without a throw.
    _inHand = _currentProjectile.Get() != nullptr;
}

void EnemyShootingController::ThrowProjectile() {
    if (!preloadProjectile) {
        PrepareProjectile();
    }
    Projectile* thrown = _currentProjectile.Get();
    Player* target = _target.Get();
    // Without a target the projectile stays in the hand, and the next PrepareProjectile keeps it.
    if (!_inHand || thrown == nullptr || target == nullptr) {
        return;
    }
    _inHand = false;
    if (engine::Audio* audio = GetWorld().Find<engine::Audio>(); audio != nullptr && !throwSound.empty()) {
        audio->Play(throwSound, throwVolume);
    }
    engine::Transform& flying = thrown->GetTransform();
    // Taken out of the hand's hierarchy, or the rest of the arm's swing would carry it along in
    // flight.
    flying.SetParent(GetTransform().Parent(), true);
    flying.LookAt(target->GetTransform().Position());
    // Bound to the player as well as to the projectile, so the arrival never reaches a gone player; the
    // thrower is not involved, so a throw outlives its thrower.
    GetWorld()
        .Get<engine::Tweens>()
        .Move(flying, target->CenterPoint().Position(), duration)
        .SetEase(ease)
        .SetLink(*target)
        .OnComplete([thrown, target] {
            // The destination was read once at release and no hit is tested, so the damage lands
            // even if the player has moved since.
            thrown->Push();
            target->TakeDamage(1.0f);
        });
}

}  // namespace game

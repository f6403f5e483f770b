/*
 * Flies a pooled bullet from arming to its return. Launch calls Setup to store the damage and
 * direction and free the body, then sets the velocity and starts the Expire wait. A first
 * collision or the end of that wait, whichever comes sooner, clears _isActive and pushes the
 * bullet back. Contacts count only while _isActive is set, so Setup has to run before a bullet can
 * hurt.
 */
#include "game/shooting/Bullet.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/common/TakeDamageInfo.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/BulletEventChannel.h"
#include "game/shooting/IDamageable.h"

namespace game {

void Bullet::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, timeToDestroy, {0.0, 1e6});
    LONGSHOT_FIELD(fields, trail);
    LONGSHOT_FIELD(fields, eventChannel);
    LONGSHOT_FIELD(fields, HitEffect);
    LONGSHOT_FIELD(fields, effects);
    LONGSHOT_FIELD(fields, speedFactor, {0.01, 100.0});
}

engine::Event<Bullet*>& Bullet::OnHit(engine::World& world) {
    return world.ClassWide<BulletEvents>().Hit();
}

void Bullet::OnCreate() {
    PoolObject::OnCreate();
    _rigidbody = Object().GetComponent<engine::Rigidbody>();
    _collider = Object().GetComponentInChildren<engine::Collider>(true);
}

void Bullet::OnEnable() {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // Held still until Setup makes the body dynamic, so physics does not carry off a bullet
        // that is not yet armed.
        body->SetIsKinematic(true);
    }
    // Cleared now and replayed a frame later, so a reused bullet never shows its last flight's particles.
    for (const auto& ref : effects) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Clear(true);
            system->Object().SetActive(false);
        }
    }
    if (!effects.empty()) {
        StartRoutine(RestartEffects());
    }
}

engine::Routine Bullet::RestartEffects() {
    co_await engine::NextFrame{};
    for (const auto& ref : effects) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Object().SetActive(true);
            system->Play(true);
        }
    }
}

void Bullet::Setup(const BulletLaunchInfo& info) {
    _isActive = true;
    _damage = info.Damage;
    _hitInfo = info.HitInfo;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(false);
    }
    const float length = glm::length(info.Force);
    // A force of (0, 0, 50) has length 50 and gives (0, 0, 1); a near-zero force has no usable
    // direction and would divide by almost nothing, so the bullet's own facing stands in.
    _direction = length > 1e-6f ? info.Force / length : GetTransform().Forward();
    if (engine::TrailRenderer* renderer = trail.Get()) {
        renderer->Object().SetActive(true);
    }
}

void Bullet::Launch(const BulletLaunchInfo& info) {
    Setup(info);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(info.Force);
    }
    StartRoutine(Expire());
}

engine::Routine Bullet::Expire() {
    co_await engine::WaitSeconds{timeToDestroy};
    // A hit stops this routine, so it gets here only when no hit has ended the flight.
    _isActive = false;
    Push();
}

void Bullet::Deactivate() {
    _isActive = false;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
}

void Bullet::EnableCollider() {
    if (engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(true);
    }
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetEnabled(true);
    }
}

void Bullet::DisableCollider() {
    if (engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetEnabled(false);
    }
}

void Bullet::CallHit(HitInfo hitInfo) {
    if (eventChannel != nullptr) {
        eventChannel->CallHit(this, hitInfo);
    }
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
    // One step may report several contacts; the first clears _isActive below, so the others deal
    // no second damage.
    if (!_isActive || isPushed) {
        return;
    }
    _isActive = false;
    if (engine::SceneObject* touched = collision.Object()) {
        if (auto* damagable = touched->GetComponentInParent<IDamageable>()) {
            damagable->TakeDamage(
                TakeDamageInfo(collision.rigidbody, collision.contact.point, _direction, _damage));
        }
    }
    // A step can carry a fast bullet past the surface before the contact is reported; listeners place the
    // hit effect at the bullet, so put it where it struck.
    SetPosition(collision.contact.point);
    // Raised before Push, because BulletHitFeedback reads the position and effect from the bullet
    // and needs it still where it struck.
    GetWorld().ClassWide<BulletEvents>()._hit.Raise(this);
    // Ends the Expire wait, which could otherwise push this bullet again in the middle of a later
    // flight.
    StopAllRoutines();
    Push();
}

void Bullet::OnPush() {
    PoolObject::OnPush();
    // Undoes a DisableCollider from the last flight, or the next one would touch nothing.
    EnableCollider();
    if (engine::TrailRenderer* renderer = trail.Get()) {
        renderer->Clear();
        renderer->Object().SetActive(false);
    }
}

}  // namespace game

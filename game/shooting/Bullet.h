#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolObject.h"
#include "game/shooting/BulletLaunchInfo.h"
#include "game/shooting/HitInfo.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class World;
}  // namespace engine

namespace game {

class Bullet;
class BulletEventChannel;
class PoolEffect;

// Every gameplay bullet's hit, for one world (the hit feedback listens). Only Bullet raises it.
class BulletEvents {
public:
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;

    engine::Event<Bullet*>& Hit() { return _hit; }

private:
    friend class Bullet;
    engine::Signal<Bullet*> _hit;
};

// A pooled rigid body that flies with its launch velocity, hurts the first damageable thing it touches
// (the touched object or its nearest ancestor with an IDamageable), reports the hit and goes back to the
// pool. One that hits nothing goes back after `timeToDestroy` seconds.
class Bullet : public PoolObject {
public:
    static constexpr const char* TypeName = "Bullet";

    // Designer.
    float timeToDestroy = 3.0f;
    engine::Ref<engine::TrailRenderer> trail;
    BulletEventChannel* eventChannel = nullptr;
    engine::Ref<PoolEffect> HitEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    // Scales the shoot controller's launch speed: the power part decides how fast its rounds fly.
    float speedFactor = 1.0f;

    void Reflect(engine::Fields& fields) override;

    // Raised by every bullet of `world` that hits something.
    static engine::Event<Bullet*>& OnHit(engine::World& world);

    // Arms the bullet without moving it.
    void Setup(const BulletLaunchInfo& info);
    // Arms it, gives it the launch velocity and starts the expiry wait.
    void Launch(const BulletLaunchInfo& info);
    // No more hits and no more simulation: the final bullet camera moves it from here on.
    void Deactivate();
    // A bullet without its collider touches nothing, so its body leaves the simulation with it (the
    // final bullet camera moves it by hand) and comes back with it.
    void EnableCollider();
    void DisableCollider();
    // Reports a hit through the event channel (the lobby's test shots).
    void CallHit(HitInfo hitInfo);

    bool IsActive() const { return _isActive; }
    float Damage() const { return _damage; }
    const glm::vec3& Direction() const { return _direction; }
    const game::HitInfo& LaunchHitInfo() const { return _hitInfo; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnPush() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine RestartEffects();
    engine::Routine Expire();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    game::HitInfo _hitInfo;
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    bool _isActive = false;
    float _damage = 0.0f;
};

}  // namespace game

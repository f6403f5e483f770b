#pragma once

#include <functional>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// What the shoot controller needs of collaborators from other subsystems. The real components
// implement these when they land; until then a reference may be empty and the last-shot test fails.

// The level's enemies, for the last-shot test (units subsystem).
class IShootEnemies {
public:
    virtual ~IShootEnemies() = default;
    // The boss now in play is the level's last.
    virtual bool IsLastBoss() const = 0;
    // An ordinary enemy is still alive.
    virtual bool HasEnemies() const = 0;
};

// A boss as the last-shot test sees it (units subsystem). Found on the hit collider or its ancestors.
class IShootBoss {
public:
    virtual ~IShootBoss() = default;
    virtual float HealthValue() const = 0;
    virtual bool IsAlive() const = 0;
    // The killing bullet is on its way: wait for it with the bar hidden.
    virtual void WaitForDeath() = 0;
};

// The camera that rides the last bullet (final bullet subsystem).
class IFinalBulletCamera {
public:
    virtual ~IFinalBulletCamera() = default;
    virtual void Reset() = 0;
    // Takes over `bullet` on its way to `target`; `onHit`, when set, runs at the hit.
    virtual void Activate(engine::Transform& bullet, engine::Rigidbody* target,
                          std::function<void()> onHit) = 0;
};

}  // namespace game

#pragma once

#include <glm/glm.hpp>

#include "engine/physics/PhysicsQuery.h"
#include "game/shooting/HitInfo.h"

namespace engine {
class Camera;
class Physics;
class Transform;
}  // namespace engine

namespace game {

class IDamageable;
class IShootBoss;
class IShootEnemies;
class SphereCastFinder;

// Where one bullet of a shot goes: from its barrel point to the point under the crosshair, or along the
// camera ray when the cast finds nothing.
struct ShotAim {
    bool found = false;
    engine::RaycastHit hit;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    IDamageable* target = nullptr;
    IShootBoss* boss = nullptr;
    HitInfo hitInfo;
};

ShotAim AimShot(engine::Physics& physics, const engine::Camera& camera, glm::vec3 screenCenter,
                const SphereCastFinder* finder, const glm::vec3& barrel);

// The bullet leaving `from` with `damage` kills the level's last boss, no ordinary enemy is left and the
// boss's hit body is far enough for the bullet camera's ride.
bool WillBeLastShot(const ShotAim& aim, const IShootEnemies* enemies, const glm::vec3& from, float damage);

}  // namespace game

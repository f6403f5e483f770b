/*
 * Works out where a bullet goes and whether it will end the level. AimShot casts from the camera
 * through the crosshair, then turns the direction so that it runs from the barrel to the point
 * found. WillBeLastShot reads that result, so it must get the aim of the same bullet.
 */
#include "game/shooting/ShotAim.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/IDamageable.h"
#include "game/shooting/IShootBoss.h"
#include "game/shooting/IShootEnemies.h"

namespace game {
namespace {

// Closer than this the killing shot at the last boss is an ordinary shot: the ride would be too short.
constexpr float MinLastShotDistance = 15.0f;

template <class T>
T* OnObjectOrAncestors(engine::SceneObject* object) {
    return object != nullptr ? object->GetComponentInParent<T>() : nullptr;
}

}  // namespace

ShotAim AimShot(engine::Physics& physics, const engine::Camera& camera, glm::vec3 screenCenter,
                const SphereCastFinder* finder, const glm::vec3& barrel) {
    ShotAim aim;
    const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screenCenter));
    aim.direction = ray.direction;
    aim.found = finder != nullptr && finder->Cast(physics, ray, aim.hit);
    if (!aim.found) {
        return aim;
    }
    const glm::vec3 toPoint = aim.hit.point - barrel;
    // A hit right at the barrel would make normalize divide by almost zero, so the camera ray's
    // direction is kept.
    if (glm::length(toPoint) > 1e-5f) {
        aim.direction = glm::normalize(toPoint);
    }
    engine::SceneObject* object = aim.hit.Object();
    aim.target = OnObjectOrAncestors<IDamageable>(object);
    aim.hitInfo = HitInfo(aim.hit.point, aim.hit.normal, object);
    aim.boss = OnObjectOrAncestors<IShootBoss>(object);
    return aim;
}

// The null tests come before the uses they guard. With 50 health, damage 20 and multiplier 3, 50 -
// 60 is below zero and the shot kills; a body exactly 15 units away is still too near.
bool WillBeLastShot(const ShotAim& aim, const IShootEnemies* enemies, const glm::vec3& from, float damage) {
    return aim.target != nullptr && enemies != nullptr && enemies->IsLastBoss() && !enemies->HasEnemies() &&
           aim.boss != nullptr &&
           aim.boss->HealthValue() - damage * static_cast<float>(aim.target->Multiplier()) <= 0.0f &&
           aim.hit.rigidbody != nullptr &&
           glm::distance(aim.hit.rigidbody->GetTransform().Position(), from) > MinLastShotDistance;
}

}  // namespace game

/*
 * Takes a practice target from hit to fall and back. A damage point raises its event,
 * OnDamageTaken lowers the health and tells the enemy channel, and at no health Die marks the
 * dummy dead, lets it fall and announces the death. Kill sends its damage down the same path, so
 * listeners see an ordinary hit first. Reset clears the dead flag, which otherwise blocks further
 * hits.
 */
#include "game/shooting/TargetDummy.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/units/EnemyEventChannel.h"
#include "game/units/RagdollController.h"

namespace game {

void TargetDummy::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    fields("health", health, {1, 1e6})("deathPush", deathPush, {0, 1e4})("enemyEventChannel",
                                                                         enemyEventChannel);
}

void TargetDummy::OnCreate() {
    PoolObject::OnCreate();
    _created = true;
    // Taken before any fall, since Reset turns a dummy without a ragdoll back to it.
    _standingRotation = GetTransform().LocalRotation();
    _health = Object().GetComponent<Health>();
    if (!_health) {
        _health = Object().AddComponent<Health>();
    }
    _health->Setup(health);
    _ragdoll = Object().GetComponentInChildren<RagdollController>(true);
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Initialize(true);
    }
    std::vector<DamagePoint*> points;
    Object().GetComponentsInChildren(points, true);
    for (DamagePoint* point : points) {
        _damagePoints.emplace_back(point);
        point->DamageTaken().Subscribe(this, &TargetDummy::OnDamageTaken);
    }
}

void TargetDummy::OnDamageTaken(TakeDamageInfo info, bool isHead) {
    Health* hitPoints = _health.Get();
    // A fallen dummy can still be struck; leaving here keeps its death from being announced twice.
    if (_isDead || hitPoints == nullptr) {
        return;
    }
    const float shown =
        info.DamagePoint != nullptr ? static_cast<float>(info.DamagePoint->Multiplier()) : 1.0f;
    hitPoints->TakeDamage(info.Damage, shown);
    if (enemyEventChannel != nullptr) {
        enemyEventChannel->CallDamageTaken(this, info, isHead);
    }
    if (!hitPoints->IsAlive()) {
        Die(info);
    }
}

void TargetDummy::Die(const TakeDamageInfo& info) {
    // Set before the channel is called: TargetDummies recounts inside that call and would
    // otherwise still find this dummy alive.
    _isDead = true;
    if (Health* hitPoints = _health.Get()) {
        hitPoints->HideBar();
    }
    Fall(info);
    if (enemyEventChannel != nullptr) {
        enemyEventChannel->CallDead(this);
    }
}

void TargetDummy::Fall(const TakeDamageInfo& info) {
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        if (info.HitPart != nullptr) {
            ragdoll->Push(*info.HitPart, info.Direction * deathPush);
        } else {
            ragdoll->Activate();
        }
        return;
    }
    // No body to simulate: tip over along the shot.
    glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), info.Direction);
    // A vertical shot is parallel to the up axis and leaves no cross product, so the dummy's right
    // axis stands in. A shot along +Z gives the axis +X, and the quarter turn about it carries the
    // top from +Y to +Z, away from the shooter.
    if (glm::length(axis) < 1e-4f) {
        axis = GetTransform().Right();
    }
    GetTransform().SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::normalize(axis)) *
                               GetTransform().Rotation());
}

void TargetDummy::Kill() {
    if (_isDead) {
        return;
    }
    Health* hitPoints = _health.Get();
    // Rounded up and at least 1, so a point with a multiplier of 1 covers what is left: 2.3
    // becomes 3 and 0.5 becomes 1.
    const float remaining = hitPoints != nullptr ? std::ceil(std::max(hitPoints->Value(), 1.0f)) : 1.0f;
    for (const engine::Ref<DamagePoint>& ref : _damagePoints) {
        DamagePoint* point = ref.Get();
        if (point == nullptr || (!point->isHead && point->damageMultiplier < 1)) {
            continue;  // a point that scales damage to nothing cannot kill
        }
        const glm::vec3 at = point->GetTransform().Position();
        // With no main camera the shot is taken to come from the front.
        glm::vec3 direction = -GetTransform().Forward();
        if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
            const glm::vec3 fromCamera = at - camera->GetTransform().Position();
            if (glm::length(fromCamera) > 1e-4f) {
                direction = glm::normalize(fromCamera);
            }
        }
        point->TakeDamage(
            TakeDamageInfo(point->Object().GetComponent<engine::Rigidbody>(), at, direction, remaining));
        // A lethal hit has set the flag through OnDamageTaken by now; otherwise the next point is
        // tried with the same amount.
        if (_isDead) {
            return;
        }
    }
    // No damage point could do it (or none at all): it still has to go down.
    GetWorld().GetLog().Warning("TargetDummy '{}': no damage point can kill it; it dies directly",
                                Object().Name());
    // The null hit part makes Fall activate a ragdoll without a push. Health is not lowered on
    // this path, which is why IsAlive goes by the flag.
    Die(TakeDamageInfo(nullptr, GetTransform().Position(), -GetTransform().Forward(), remaining));
}

void TargetDummy::Reset() {
    _isDead = false;
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Deactivate();
    } else if (_created) {
        // Before OnCreate the stored rotation is just the identity, and writing it would undo the
        // dummy's placed facing.
        GetTransform().SetLocalRotation(_standingRotation);
    }
    if (Health* hitPoints = _health.Get()) {
        hitPoints->Setup(health);
    }
}

}  // namespace game

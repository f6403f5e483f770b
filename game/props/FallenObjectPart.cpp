/*
 * Hurts enemies that a broken piece collides with, until the piece enters a landing zone. The
 * trigger callback sets _isLanded, nothing here clears it, and the collision callback reads it
 * first.
 */
#include "game/props/FallenObjectPart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/common/Unit.h"
#include "game/props/LandingTrigger.h"
#include "game/props/PropEvents.h"
#include "game/units/SingleEnemy.h"

namespace game {

void FallenObjectPart::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().GetComponent<LandingTrigger>() != nullptr) {
        _isLanded = true;
    }
}

void FallenObjectPart::OnCollisionEnter(const engine::Collision& collision) {
    if (_isLanded) {
        return;
    }
    engine::SceneObject* touched = collision.Object();
    auto* unit = touched != nullptr ? touched->GetComponentInParent<Unit>() : nullptr;
    // Casting a null unit gives null, so scenery and units that are not a SingleEnemy leave
    // through the same check.
    auto* enemy = dynamic_cast<SingleEnemy*>(unit);
    if (enemy == nullptr || !enemy->IsAlive()) {
        return;
    }
    enemy->ApplyDamage(BlowDamage);
    // The enemy was alive before the blow, so being dead now means this blow killed it and the
    // kill is reported once.
    if (!enemy->IsAlive()) {
        GetWorld().ClassWide<PropEvents>().CallKilled(1);
    }
}

}  // namespace game

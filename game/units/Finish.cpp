/*
 * Sends a boss on when its collider enters; the parent search also finds it from a child's
 * collider.
 */
#include "game/units/Finish.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/units/BossController.h"

namespace game {

void Finish::OnTriggerEnter(engine::Collider& other) {
    if (BossController* boss = other.Object().GetComponentInParent<BossController>()) {
        boss->MoveToPlayer();
    }
}

}  // namespace game

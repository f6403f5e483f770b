/*
 * Ends the boss's path ride and hands its body to the ragdoll, either with a push on the part that
 * was hit or by simply letting it fall.
 */
#include "game/units/DeathBossState.h"

#include "game/units/BossController.h"
#include "game/units/PathFollower.h"
#include "game/units/RagdollController.h"

namespace game {

void DeathBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    if (PathFollower* follower = boss->GetPathFollower()) {
        // Stopped first, so the follower does not go on moving a body that is falling.
        follower->Deactivate();
    }
    RagdollController* ragdoll = boss->GetRagdoll();
    if (ragdoll == nullptr) {
        return;
    }
    if (engine::Rigidbody* part = boss->DeathHitPart()) {
        // A direction of length 1 gives a push of 85.
        ragdoll->Push(*part, boss->DeathDamageInfo().Direction * DeathPush);
    } else if (!ragdoll->IsActive()) {
        // No body part to push (a blow without one): it just falls.
        ragdoll->Activate();
    }
}

}  // namespace game

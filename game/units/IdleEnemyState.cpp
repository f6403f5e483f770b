/*
 * Returns an enemy to standing: idle pose, obstacle off, agent on and its objects shown. A missing
 * animator or movement skips just its own step.
 */
#include "game/units/IdleEnemyState.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"

namespace game {

void IdleEnemyState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int layer) {
    EnemyState::OnStateEnter(animator, state, layer);
    SingleEnemy* enemy = Controller();
    if (enemy == nullptr) {
        return;
    }
    if (EnemyAnimator* body = enemy->Animator()) {
        body->Idle();
    }
    if (NavMeshMovement* movement = enemy->Movement()) {
        // The obstacle goes off before the agent comes on, so the two are not active together in
        // one spot.
        movement->DeactivateObstacle();
        // After a reset the attack had switched the agent off; the next "Activate" needs it walking.
        movement->ActivateAgent();
        if (engine::NavMeshAgent* agent = movement->Agent();
            agent != nullptr && agent->IsActiveAndEnabled()) {
            // Puts the agent where the enemy stands now, with no walk from its old place.
            agent->Warp(enemy->GetTransform().Position());
        }
    }
    enemy->SetObjectsVisible(true);
}

}  // namespace game

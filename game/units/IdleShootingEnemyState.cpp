/*
 * Puts an enemy that does not walk into its idle pose and shows its objects; without an enemy only
 * the base entry runs.
 */
#include "game/units/IdleShootingEnemyState.h"

#include "game/units/EnemyAnimator.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"

namespace game {

void IdleShootingEnemyState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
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
        movement->DeactivateObstacle();
        // Unlike in the walking idle state, the agent is switched off, so navigation does not move
        // the enemy.
        movement->DeactivateAgent();
    }
    enemy->SetObjectsVisible(true);
}

}  // namespace game

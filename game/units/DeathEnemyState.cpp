/*
 * On entering the state, repaints the enemy, stops its movement, takes it off the navmesh as both
 * obstacle and agent, and hides its objects. Painter and movement are optional; lacking one does
 * not skip the other steps.
 */
#include "game/units/DeathEnemyState.h"

#include "game/units/EnemyPainter.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"

namespace game {

void DeathEnemyState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                   int layer) {
    EnemyState::OnStateEnter(animator, state, layer);
    SingleEnemy* enemy = Controller();
    if (enemy == nullptr) {
        return;
    }
    if (EnemyPainter* painter = enemy->Painter()) {
        painter->Paint();
    }
    if (NavMeshMovement* movement = enemy->Movement()) {
        movement->StopMove();
        movement->DeactivateObstacle();
        movement->DeactivateAgent();
    }
    enemy->SetObjectsVisible(false);
}

}  // namespace game

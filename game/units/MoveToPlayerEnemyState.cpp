/*
 * Sends the enemy towards the player on entry and turns its arrival into an attack. The goal is
 * worked out once, so a player who moves afterwards is not tracked. NavMeshMovement reports the
 * arrival through a callback set on entry and dropped on exit.
 */
#include "game/units/MoveToPlayerEnemyState.h"

#include <glm/glm.hpp>

#include "game/units/EnemyAnimator.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

void MoveToPlayerEnemyState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                          int layer) {
    EnemyState::OnStateEnter(animator, state, layer);
    SingleEnemy* enemy = Controller();
    NavMeshMovement* movement = enemy != nullptr ? enemy->Movement() : nullptr;
    engine::Transform* target = enemy != nullptr ? enemy->Target() : nullptr;
    if (movement == nullptr || target == nullptr) {
        return;
    }
    // The player's spot on the ground; the enemy keeps its own height, so the line may slope.
    glm::vec3 goal = target->Position();
    goal.y = 0.0f;
    const glm::vec3 offset = goal - enemy->GetTransform().Position();
    const float length = glm::length(offset);
    // An enemy already on the spot has no direction, and dividing by a zero length would spoil the
    // goal.
    const glm::vec3 towards = length > 1e-5f ? offset / length : glm::vec3(0.0f);
    // With the enemy at the origin, the player at x = 10 and an attack distance of 2, the goal is
    // x = 8.
    movement->StartMoveToPosition(goal - towards * enemy->Tuning().AttackDistance);
    movement->SetArrivedCallback([this] { OnArrived(); });
    if (EnemyAnimator* body = enemy->Animator()) {
        body->StartMoveWithOffset();
    }
}

void MoveToPlayerEnemyState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    EnemyState::OnStateExit(animator, state, layer);
    // Left for death or a reset before arriving: the arrival must not order an attack from there.
    if (SingleEnemy* enemy = Controller()) {
        if (NavMeshMovement* movement = enemy->Movement()) {
            movement->SetArrivedCallback(nullptr);
        }
    }
}

void MoveToPlayerEnemyState::OnArrived() {
    SingleEnemy* enemy = Controller();
    if (enemy == nullptr) {
        return;
    }
    if (NavMeshMovement* movement = enemy->Movement()) {
        // The stop must come before the agent is disabled, because StopMove ignores a disabled
        // agent. Disabling it also ends the arrival calls, which would otherwise repeat each
        // frame.
        movement->StopMove();
        movement->DeactivateAgent();
        movement->ActivateObstacle();
    }
    if (EnemyAnimator* body = enemy->Animator()) {
        body->StopMove();
    }
    if (SingleEnemyStateMachine* machine = enemy->GetStateMachine()) {
        machine->StartAttack();
    }
}

}  // namespace game

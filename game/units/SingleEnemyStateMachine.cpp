/*
 * Turns each order into a trigger, passing true so that SetTrigger drops pending ones first.
 */
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

void SingleEnemyStateMachine::MoveToPlayer() {
    SetTrigger(MoveToPlayerTrigger, true);
}

void SingleEnemyStateMachine::StartAttack() {
    SetTrigger(StartAttackTrigger, true);
}

void SingleEnemyStateMachine::Die() {
    SetTrigger(DieTrigger, true);
}

}  // namespace game

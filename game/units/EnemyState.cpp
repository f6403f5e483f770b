/*
 * Looks up the enemy once, after the base class is initialised, so states need not search for it
 * again.
 */
#include "game/units/EnemyState.h"

#include "engine/core/SceneObject.h"
#include "game/units/SingleEnemy.h"
#include "game/units/StateMachine.h"

namespace game {

void EnemyState::Initialize(StateMachine& stateMachine) {
    StateMachineState::Initialize(stateMachine);
    _controller = stateMachine.Object().GetComponent<SingleEnemy>();
}

}  // namespace game

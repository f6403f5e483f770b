/*
 * Finds the boss through the object that carries the state machine, once at Initialize, so derived
 * states can reach it through Controller().
 */
#include "game/units/BossState.h"

#include "engine/core/SceneObject.h"
#include "game/units/BossController.h"
#include "game/units/StateMachine.h"

namespace game {

void BossState::Initialize(StateMachine& stateMachine) {
    StateMachineState::Initialize(stateMachine);
    _controller = stateMachine.Object().GetComponent<BossController>();
}

}  // namespace game

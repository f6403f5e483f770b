#pragma once

#include "engine/core/Ref.h"
#include "game/units/SingleEnemy.h"
#include "game/units/StateMachineState.h"

namespace game {

// A state of a single enemy's logic animator; it works on the enemy next to the state machine.
class EnemyState : public StateMachineState {
public:
    // Also takes the SingleEnemy on the state machine's object.
    void Initialize(StateMachine& stateMachine) override;

    // Null until initialised, or on a machine without an enemy.
    SingleEnemy* Controller() const { return _controller.Get(); }

private:
    engine::Ref<SingleEnemy> _controller;
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "game/units/BossController.h"
#include "game/units/StateMachineState.h"

namespace game {

// A state of a boss's logic animator; it acts on the boss that carries the animator.
class BossState : public StateMachineState {
public:
    void Initialize(StateMachine& stateMachine) override;

    BossController* Controller() const { return _controller.Get(); }

private:
    engine::Ref<BossController> _controller;
};

}  // namespace game

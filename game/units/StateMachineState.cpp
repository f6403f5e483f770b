/*
 * Ties the animator's enter and exit notifications to the machine and to a pair of subscription
 * hooks, and offers collisions and triggers to lists of handlers.
 */
#include "game/units/StateMachineState.h"

#include "game/units/StateMachine.h"

namespace game {

void StateMachineState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int layer) {
    // The pointer is null until Initialize has run; such a state still subscribes, but the machine
    // does not learn of it. Entered comes first, so Subscribe already sees this state as current.
    if (_stateMachine != nullptr) {
        _stateMachine->Entered(*this, state.shortNameHash, layer);
    }
    Subscribe();
}

void StateMachineState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

void StateMachineState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    UnSubscribe();
}

void StateMachineState::CollisionEnterHandler(const engine::Collision& collision) {
    for (const auto& handler : CollisionHandlers) {
        if (handler && handler->EnterHandler(collision)) {
            return;
        }
    }
}

void StateMachineState::TriggerEnterHandler(engine::Collider& collider) {
    for (const auto& handler : TriggerHandlers) {
        // Empty entries are skipped. A handler returning false passes the collider on to the next,
        // so the order in the list is the priority.
        if (handler && handler->EnterHandler(collider)) {
            return;
        }
    }
}

void StateMachineState::TriggerExitHandler(engine::Collider& collider) {
    for (const auto& handler : TriggerHandlers) {
        if (handler && handler->ExitHandler(collider)) {
            return;
        }
    }
}

}  // namespace game

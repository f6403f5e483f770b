/*
 * Connects a logic animator with the state behaviours that run on it. Initialize finds the
 * animator and gives each behaviour a pointer to this machine; from then on a state reports itself
 * through Entered, and FixedTick is forwarded to the state entered last. Orders go the other way,
 * as triggers set on the animator.
 */
#include "game/units/StateMachine.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/units/StateMachineState.h"

namespace game {

StateMachine& StateMachine::Initialize() {
    _stateMachine = Object().GetComponent<engine::Animator>();
    engine::Animator* animator = _stateMachine.Get();
    // Without an animator the machine stays uninitialized and SetTrigger does nothing.
    if (animator == nullptr) {
        return *this;
    }
    animator->keepStateOnDisable = true;
    std::vector<StateMachineState*> states;
    animator->GetBehaviours(states);
    for (StateMachineState* state : states) {
        state->Initialize(*this);
    }
    _initialized = true;
    return *this;
}

void StateMachine::SetTrigger(int hash, bool resetAll) {
    engine::Animator* animator = _stateMachine.Get();
    if (animator == nullptr) {
        return;
    }
    if (resetAll) {
        // Clearing has to precede setting, or the new trigger would be wiped with the old ones.
        animator->ResetAllTriggers();
    }
    animator->SetTrigger(hash);
}

void StateMachine::Load(engine::AnimatorController* controller) {
    if (engine::Animator* animator = Object().GetComponent<engine::Animator>()) {
        // The controller goes in before Initialize, which asks the animator for its behaviours and
        // would otherwise bind those of the previous one.
        animator->SetController(controller);
    }
    Initialize();
}

void StateMachine::FixedTick() {
    if (currentState != nullptr) {
        currentState->FixedTick();
    }
}

void StateMachine::Entered(StateMachineState& state, int shortNameHash, int layer) {
    currentState = &state;
    // Cleared up front, so a failed lookup leaves an empty name and not the previous state's;
    // currentState is already set by then and keeps ticking.
    _stateName.clear();
    const engine::Animator* animator = _stateMachine.Get();
    const engine::AnimatorController* controller = animator != nullptr ? animator->Controller() : nullptr;
    if (controller == nullptr || layer < 0 || layer >= static_cast<int>(controller->Layers().size())) {
        return;
    }
    const auto& layerStates = controller->Layers()[static_cast<std::size_t>(layer)].states;
    const int index = controller->FindState(layer, shortNameHash);
    if (index >= 0 && index < static_cast<int>(layerStates.size())) {
        _stateName = layerStates[static_cast<std::size_t>(index)].name;
    }
}

}  // namespace game

#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/NameHash.h"

namespace game {

class StateMachineState;

// Trigger ids shared by the characters' logic animators.
struct StateMachineHash {
    static constexpr int Attack = StringToHash("Attack");
    static constexpr int Move = StringToHash("Move");
    static constexpr int Die = StringToHash("Die");
    static constexpr int Victory = StringToHash("Victory");
    static constexpr int Win = StringToHash("Win");
    static constexpr int Lose = StringToHash("Lose");
    static constexpr int Start = StringToHash("Start");
    static constexpr int Activate = StringToHash("Activate");
    static constexpr int Jump = StringToHash("Jump");
    static constexpr int Wander = StringToHash("Wander");
    static constexpr int Resume = StringToHash("Resume");
    static constexpr int Reset = StringToHash("Reset");
};

// A character's behaviour, carried by the states of the logic animator on the same object: the states'
// behaviours run the logic, code only sets triggers.
class StateMachine : public engine::Component {
public:
    static constexpr const char* TypeName = "StateMachine";

    // The state entered last; never cleared.
    StateMachineState* currentState = nullptr;

    // Takes the animator on this object, keeps its state across disabling and hands every state
    // behaviour this machine.
    StateMachine& Initialize();
    void SetTrigger(int hash, bool resetAll);
    void Reset() { SetTrigger(StateMachineHash::Reset, true); }
    void Load(engine::AnimatorController* controller);
    void FixedTick();

    engine::Animator* Animator() const { return _stateMachine.Get(); }
    // The name of the animator state whose behaviour ran last; empty before any.
    const std::string& StateName() const { return _stateName; }
    bool IsInitialized() const { return _initialized; }

    // Called by a state on entering, before its own work.
    void Entered(StateMachineState& state, int shortNameHash, int layer);

private:
    engine::Ref<engine::Animator> _stateMachine;
    std::string _stateName;
    bool _initialized = false;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace game {

class StateMachine;

// Reacts to a trigger collider the character touches while a state runs; true when handled.
class ATriggerHandler {
public:
    virtual ~ATriggerHandler() = default;
    virtual bool EnterHandler(engine::Collider& /*collider*/) { return false; }
    virtual bool ExitHandler(engine::Collider& /*collider*/) { return false; }
};

class ACollisionHandler {
public:
    virtual ~ACollisionHandler() = default;
    virtual bool EnterHandler(const engine::Collision& /*collision*/) { return false; }
    virtual bool ExitHandler(const engine::Collision& /*collision*/) { return false; }
};

// The game logic of one state of a character's logic animator. The animator enters, updates and leaves
// it; overrides of the three notifications call the base first.
class StateMachineState : public engine::StateMachineBehaviour {
public:
    StateMachine* GetStateMachine() const { return _stateMachine; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    virtual void Initialize(StateMachine& stateMachine) { _stateMachine = &stateMachine; }
    virtual void FixedTick() {}
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}
    // Offered to the handlers in order; the first that returns true ends the search.
    virtual void CollisionEnterHandler(const engine::Collision& collision);
    virtual void TriggerEnterHandler(engine::Collider& collider);
    virtual void TriggerExitHandler(engine::Collider& collider);

protected:
    std::vector<std::shared_ptr<ATriggerHandler>> TriggerHandlers;
    std::vector<std::shared_ptr<ACollisionHandler>> CollisionHandlers;

private:
    StateMachine* _stateMachine = nullptr;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameStateName.h"

namespace game {

class GameStatesManager;

// One state of the game flow. States sit on the manager's object; only the top of the stack is ticked.
class GameState : public engine::Component {
public:
    // `from` is the state that was left, null when the stack was empty.
    virtual void Enter(GameState* from) = 0;
    // `to` is the state about to be entered.
    virtual void Exit(GameState* to) = 0;
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}
    virtual GameStateName Name() const = 0;
    // Stores the manager; called once by it.
    virtual void Initialize(GameStatesManager& manager);

    // Null once the manager is gone (scene teardown reaches states in any order).
    GameStatesManager* Manager() const { return _managerLife ? _manager : nullptr; }
    // This state is the one on screen: a control of a state already left asks for nothing.
    bool IsTop() const;

private:
    GameStatesManager* _manager = nullptr;
    engine::Ref<engine::Component> _managerLife;
};

}  // namespace game

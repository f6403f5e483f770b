#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"

namespace engine {
class World;
}

namespace game {

// The stack-based state machine that owns the game loop. Every transition of the game is a call here.
class GameStatesManager : public engine::Component, public engine::IInitializable {
public:
    static constexpr const char* TypeName = "GameStatesManager";

    GameStateName initialState = GameStateName::Menu;

    // The manager of the world's loaded scene, set by Initialize.
    static GameStatesManager* Instance(engine::World& world);

    void Reflect(engine::Fields& fields) override;
    // Registers every state on this object, in component order.
    void Initialize() override;

    GameState* TopState() const;
    GameState* FindState(GameStateName name) const;
    void SwitchState(GameStateName name);
    void PushState(GameStateName name);
    void PopState();

    void StartGame() { SwitchState(GameStateName::Gameplay); }
    void ToMenu() { SwitchState(GameStateName::Menu); }
    void ToLobby() { SwitchState(GameStateName::Lobby); }
    void Lose() { SwitchState(GameStateName::GameOver); }
    void Win() { SwitchState(GameStateName::Victory); }
    // Only from the menu: a second tap on the start control during play does nothing.
    void TryStartGame();

    // Raised once a state has been entered: by a switch, a push, or a pop back down to it.
    engine::Event<GameStateName>& StateEntered() { return _stateEntered; }

    const std::string& CurrentState() const { return currentState; }
    size_t StackSize() const { return _stateStack.size(); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    GameState* FindOrLog(GameStateName name) const;

    std::vector<engine::Ref<GameState>> _stateStack;
    std::map<GameStateName, engine::Ref<GameState>> _statesDictionary;
    std::string currentState;
    engine::Signal<GameStateName> _stateEntered;
};

}  // namespace game

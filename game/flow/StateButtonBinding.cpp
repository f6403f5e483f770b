/*
 * Turns a button event into a call on the game flow. OnEnable connects Perform to the button's
 * down or up handler and OnDisable cuts that link. Perform looks up the state manager on each
 * call, then either calls it directly, for starting and for the lobby, or finds the particular
 * state that carries out the action.
 */
#include "game/flow/StateButtonBinding.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/GameOverState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/LobbyState.h"
#include "game/flow/VictoryState.h"

namespace game {

void StateButtonBinding::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, button);
    LONGSHOT_FIELD(fields, action);
    LONGSHOT_FIELD(fields, onPress);
}

void StateButtonBinding::OnEnable() {
    if (Button* target = button.Get()) {
        // onPress is read only here, so a change made while the component is enabled takes effect
        // at the next enable.
        engine::Event<>& handler = onPress ? target->DownHandler() : target->UpHandler();
        _connection = handler.Connect(this, [this] { Perform(); });
    } else {
        GetWorld().GetLog().Warning("StateButtonBinding on '{}' has no button", Object().Name());
    }
}

void StateButtonBinding::OnDisable() {
    _connection.Disconnect();
}

void StateButtonBinding::Perform() {
    GameStatesManager* states = GameStatesManager::Instance(GetWorld());
    if (states == nullptr) {
        GetWorld().GetLog().Error("StateButtonBinding on '{}': there is no game state manager",
                                  Object().Name());
        return;
    }
    switch (action) {
        case StateButtonAction::StartGame:
            states->TryStartGame();
            break;
        case StateButtonAction::ToLobby:
            states->ToLobby();
            break;
        case StateButtonAction::NextLevel:
            // FindState is asked for a state by name, and dynamic_cast gives null both for a null
            // result and for a state of another type. In either case the action does nothing.
            // Restart and ShowShop follow the same pattern.
            if (auto* victory = dynamic_cast<VictoryState*>(states->FindState(GameStateName::Victory))) {
                victory->StartTransitionToMenu();
            }
            break;
        case StateButtonAction::Restart:
            if (auto* defeat = dynamic_cast<GameOverState*>(states->FindState(GameStateName::GameOver))) {
                defeat->StartTransitionToMenu();
            }
            break;
        case StateButtonAction::ShowShop:
            if (auto* lobby = dynamic_cast<LobbyState*>(states->FindState(GameStateName::Lobby))) {
                lobby->ShowShop();
            }
            break;
    }
}

}  // namespace game

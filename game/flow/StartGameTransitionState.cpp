/*
 * Starts the game once the camera transition reports its end. Enter subscribes and activates,
 * Finished calls StartGame, which passes the request to the manager, and leaving or disabling the
 * state drops the subscription.
 */
#include "game/flow/StartGameTransitionState.h"

#include "engine/core/Container.h"
#include "game/flow/GameStatesManager.h"

namespace game {

void StartGameTransitionState::Inject(engine::Container& container) {
    _startGameTransition = container.Resolve<StartGameTransition>();
}

void StartGameTransitionState::Enter(GameState* /*from*/) {
    if (StartGameTransition* transition = _startGameTransition.Get()) {
        // Subscribed before activation so that the end cannot be missed, however short the
        // duration is.
        transition->Finished().Subscribe(this, &StartGameTransitionState::StartGame);
        transition->Activate();
    }
}

void StartGameTransitionState::StartGame() {
    if (GameStatesManager* manager = Manager()) {
        manager->StartGame();
    }
}

void StartGameTransitionState::Exit(GameState* /*to*/) {
    if (StartGameTransition* transition = _startGameTransition.Get()) {
        transition->Finished().Unsubscribe(this, &StartGameTransitionState::StartGame);
    }
}

// Covers being disabled without an Exit, which would otherwise leave the subscription in place.
void StartGameTransitionState::OnDisable() {
    if (StartGameTransition* transition = _startGameTransition.Get()) {
        transition->Finished().Unsubscribe(this, &StartGameTransitionState::StartGame);
    }
}

}  // namespace game

/*
 * Ties a state to its manager through a pointer and a lifetime reference, which IsTop relies on
 * after teardown.
 */
#include "game/flow/GameState.h"

#include "game/flow/GameStatesManager.h"

namespace game {

void GameState::Initialize(GameStatesManager& manager) {
    _manager = &manager;
    _managerLife = &manager;
}

bool GameState::IsTop() const {
    const GameStatesManager* manager = Manager();
    return manager != nullptr && manager->TopState() == this;
}

}  // namespace game

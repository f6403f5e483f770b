#include "game/flow/GameState.h"

#include "game/flow/GameStatesManager.h"

namespace game {

void GameState::Initialize(GameStatesManager& manager) {
    _manager = &manager;
    _managerLife = &manager;
}

}  // namespace game

/*
 * Gives a state its manager and a way to notice its loss.
 */
#include "game/flow/GameState.h"

#include "game/flow/GameStatesManager.h"

namespace game {

void GameState::Initialize(GameStatesManager& manager) {
    manager_ = &manager;
    // Manager() tests this Ref before it returns the raw pointer.
    managerLife_ = &manager;
}

}  // namespace game

/*
 * Resolves the levels manager and the gameplay controller for a state whose Enter and Exit do
 * nothing.
 */
#include "game/flow/PassiveStates.h"

#include "engine/core/Container.h"
#include "game/flow/GameplayController.h"
#include "game/levels/LevelsManager.h"

namespace game {

void CompleteStepState::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _gameplayController = container.Resolve<GameplayController>();
}

}  // namespace game

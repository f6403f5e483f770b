/*
 * Looks up two services for a state whose Enter and Exit are empty; TryResolve lets either be
 * unbound.
 */
#include "game/flow/PassiveStates.h"

#include "engine/core/Container.h"
#include "game/flow/GameplayController.h"
#include "game/levels/LevelsManager.h"

namespace game {

void CompleteStepState::Inject(engine::Container& container) {
    _levelsManager = container.TryResolve<LevelsManager>();
    _gameplayController = container.TryResolve<GameplayController>();
}

}  // namespace game

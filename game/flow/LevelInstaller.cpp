#include "game/flow/LevelInstaller.h"

#include "engine/core/Fields.h"

namespace game {

void LevelInstaller::Reflect(engine::Fields& fields) {
    fields("levelsManager", levelsManager)("levelsLoader", levelsLoader)("gameResult", gameResult);
}

void LevelInstaller::InstallBindings(engine::Container& container) {
    if (LevelsManager* manager = levelsManager.Get()) {
        container.BindInstanceWithInterfaces<LevelsManager, ILevelsManager>(manager);
    }
    if (IFlowLevelsLoader* loader = SeamOn<IFlowLevelsLoader>(levelsLoader)) {
        container.BindInstanceWithInterfaces<IFlowLevelsLoader>(loader);
    }
    if (GameResult* result = gameResult.Get()) {
        container.BindInstanceWithInterfaces<GameResult, IGameResult>(result);
    }
}

}  // namespace game

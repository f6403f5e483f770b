#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/FlowSeams.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelsManager.h"

namespace game {

// Binds the level services: the catalogue, the level loader and the game result. The level creator,
// location progress, colours, steps and environment customizer join with their subsystems.
class LevelInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "LevelInstaller";

    engine::Ref<LevelsManager> levelsManager;
    engine::Ref<engine::SceneObject> levelsLoader;  // carries the IFlowLevelsLoader
    engine::Ref<GameResult> gameResult;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game

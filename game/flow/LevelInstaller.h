#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/levels/GameResult.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/LocationsProgressBar.h"

namespace game {

// Binds the level services: the catalogue, the level loader, the level creator (made by the container),
// the game result and, when their fields name them, the location progress loader and the environment
// customizer. Colours and steps join with their subsystems.
class LevelInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "LevelInstaller";

    engine::Ref<LevelsManager> levelsManager;
    engine::Ref<engine::SceneObject> levelsLoader;  // carries the ILevelsLoader
    engine::Ref<GameResult> gameResult;
    engine::Ref<LocationEnvironmentCustomizer> locationEnvironmentCustomizer;
    engine::Ref<LocationsProgressLoader> locationsProgressLoader;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game

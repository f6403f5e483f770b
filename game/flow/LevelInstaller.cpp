/*
 * Publishes the scene's level services to the container so that states and other components can
 * resolve them. An empty reference is skipped without a message, so what can be resolved depends
 * on how the scene is filled in; only the level creator is bound unconditionally.
 */
#include "game/flow/LevelInstaller.h"

#include "engine/core/Fields.h"
#include "game/levels/LevelCreator.h"

namespace game {

void LevelInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, levelsManager);
    LONGSHOT_FIELD(fields, levelsLoader);
    LONGSHOT_FIELD(fields, gameResult);
    LONGSHOT_FIELD(fields, locationEnvironmentCustomizer);
    LONGSHOT_FIELD(fields, locationsProgressLoader);
}

void LevelInstaller::InstallBindings(engine::Container& container) {
    if (LevelsManager* manager = levelsManager.Get()) {
        // The concrete type is bound beside the interface because the states and the level select
        // resolve LevelsManager itself.
        container.BindInstanceWithInterfaces<LevelsManager, ILevelsManager>(manager);
    }
    // The field names a scene object, so the interface is looked up on it first; a null result
    // binds nothing.
    if (ILevelsLoader* loader = InterfaceOn<ILevelsLoader>(levelsLoader)) {
        container.BindInstanceWithInterfaces<ILevelsLoader>(loader);
    }
    container.BindConstructedWithInterfaces<LevelCreator>();
    // May be absent: LobbyState looks it up with TryResolve and checks for null before loading the
    // bar.
    if (LocationsProgressLoader* progress = locationsProgressLoader.Get()) {
        container.BindInstanceWithInterfaces<LocationsProgressLoader>(progress);
    }
    if (GameResult* result = gameResult.Get()) {
        container.BindInstanceWithInterfaces<GameResult, IGameResult>(result);
    }
    // Only when it references an existing object, as the step and environment bindings are.
    if (LocationEnvironmentCustomizer* customizer = locationEnvironmentCustomizer.Get()) {
        container.BindInstanceWithInterfaces<LocationEnvironmentCustomizer>(customizer);
    }
}

}  // namespace game

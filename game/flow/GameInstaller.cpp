/*
 * Hands the flow's shared components to the dependency container. Reflect exposes the references
 * as named fields, and InstallBindings binds those that are set, so an empty reference leaves its
 * type unbound.
 */
#include "game/flow/GameInstaller.h"

#include "engine/core/Fields.h"

namespace game {

void GameInstaller::Reflect(engine::Fields& fields) {
    fields("camerasHolder", camerasHolder)("camerasSwitcher", camerasSwitcher)(
        "gameStatesManager", gameStatesManager)("startGameTransition", startGameTransition);
}

void GameInstaller::InstallBindings(engine::Container& container) {
    // The holder is class only: the container never initialises it.
    if (CamerasHolder* holder = camerasHolder.Get()) {
        container.BindInstance<CamerasHolder>(holder);
    }
    if (CamerasSwitcher* switcher = camerasSwitcher.Get()) {
        // Bound under its interfaces as well as its class; GameStatesManager below, for one, is an
        // IInitializable and must be found as such.
        container.BindInstanceWithInterfaces<CamerasSwitcher>(switcher);
    }
    if (GameStatesManager* manager = gameStatesManager.Get()) {
        container.BindInstanceWithInterfaces<GameStatesManager>(manager);
    }
    if (StartGameTransition* transition = startGameTransition.Get()) {
        container.BindInstanceWithInterfaces<StartGameTransition>(transition);
    }
}

}  // namespace game

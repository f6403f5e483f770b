#include "game/flow/GameInstaller.h"

#include "engine/core/Fields.h"

namespace game {

void GameInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, camerasHolder);
    LONGSHOT_FIELD(fields, camerasSwitcher);
    LONGSHOT_FIELD(fields, gameStatesManager);
    LONGSHOT_FIELD(fields, startGameTransition);
}

void GameInstaller::InstallBindings(engine::Container& container) {
    // The holder is class only: the container never initialises it.
    if (CamerasHolder* holder = camerasHolder.Get()) {
        container.BindInstance<CamerasHolder>(holder);
    }
    if (CamerasSwitcher* switcher = camerasSwitcher.Get()) {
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

#include "game/flow/GameInstaller.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

void GameInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, camerasHolder);
    LONGSHOT_FIELD(fields, camerasSwitcher);
    LONGSHOT_FIELD(fields, gameStatesManager);
    LONGSHOT_FIELD(fields, startGameTransition);
}

void GameInstaller::InstallBindings(engine::Container& container) {
    // The app puts stored progress on the world before the scene loads. Bound here and nowhere else, so a
    // world without it shows up as a missing binding in every component that keeps progress.
    if (DataSaver* saver = GetWorld().Find<DataSaver>()) {
        container.BindInstance<DataSaver>(saver);
    }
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

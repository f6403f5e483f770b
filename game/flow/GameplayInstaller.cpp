/*
 * Registers the scene's gameplay objects in the container so that other components can resolve
 * them, mostly through interfaces. Each binding is made only when its reference leads to a live
 * object, so an empty slot leaves that type unbound.
 */
#include "game/flow/GameplayInstaller.h"

#include "engine/core/Fields.h"
#include "game/shooting/ILastShotSource.h"

namespace game {

void GameplayInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemiesManager);
    LONGSHOT_FIELD(fields, shootController);
    LONGSHOT_FIELD(fields, gameplayController);
    LONGSHOT_FIELD(fields, loseCamera);
    LONGSHOT_FIELD(fields, bossesSpawner);
    LONGSHOT_FIELD(fields, enemiesSpawner);
    LONGSHOT_FIELD(fields, finalBulletController);
}

void GameplayInstaller::InstallBindings(engine::Container& container) {
    // The spawners first: the enemies manager and the levels loader take them when injected.
    if (BossesSpawner* bosses = bossesSpawner.Get()) {
        container.BindInstanceWithInterfaces<BossesSpawner>(bosses);
    }
    if (EnemiesSpawner* pending = enemiesSpawner.Get()) {
        container.BindInstanceWithInterfaces<EnemiesSpawner>(pending);
    }
    if (FinalBulletController* finalBullet = finalBulletController.Get()) {
        container.BindInstanceWithInterfaces<FinalBulletController>(finalBullet);
    }
    // The slot holds a scene object, so the interface is looked up on it first and the component
    // found there is what gets bound.
    if (IEnemiesManager* enemies = InterfaceOn<IEnemiesManager>(enemiesManager)) {
        container.BindInstanceWithInterfaces<IEnemiesManager>(enemies);
    }
    if (engine::SceneObject* holder = shootController.Get()) {
        // The two lookups are independent: a holder with just one of these interfaces still gets
        // that one bound.
        if (auto* shooting = holder->GetComponent<IShootController>()) {
            container.BindInstanceWithInterfaces<IShootController>(shooting);
        }
        // The game result listens for the last shot on the same controller.
        if (auto* lastShot = holder->GetComponent<ILastShotSource>()) {
            container.BindInstance<ILastShotSource>(lastShot);
        }
    }
    if (GameplayController* controller = gameplayController.Get()) {
        // ILevelReceiver is listed as well, so code resolving it reaches this same controller and
        // its Load.
        container.BindInstanceWithInterfaces<GameplayController, ILevelReceiver>(controller);
    }
    if (ILoseCamera* camera = InterfaceOn<ILoseCamera>(loseCamera)) {
        container.BindInstanceWithInterfaces<ILoseCamera>(camera);
    }
}

}  // namespace game

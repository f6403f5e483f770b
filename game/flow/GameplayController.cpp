/*
 * Holds the level in play and brings its actors in and out of action. Load stores the level and
 * passes its enemies on; it must come before Activate, which takes the victims from that level.
 * Deactivate stops shooting and enemies, while Reset clears the pools and restores the player.
 */
#include "game/flow/GameplayController.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void GameplayController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemiesManager);
    LONGSHOT_FIELD(fields, player);
    LONGSHOT_FIELD(fields, poolObjectsHolder);
}

void GameplayController::Inject(engine::Container& container) {
    // Unbound until the shooting subsystem provides the controller.
    _shootController = container.Resolve<IShootController>();
}

void GameplayController::Load(LevelInfo* levelInfo, int /*level*/) {
    // A null level replaces the stored one, so VictimsHolder finds nothing, but the enemies
    // manager is not told.
    _level = levelInfo;
    if (levelInfo != nullptr) {
        // The boss count is the number of boss entries in the level data.
        if (IEnemiesManager* enemies = InterfaceOn<IEnemiesManager>(enemiesManager)) {
            enemies->LoadLevel(levelInfo->EnemiesContainer.Get(),
                               static_cast<int>(levelInfo->bossLevelData.size()));
        }
    }
}

IVictimsHolder* GameplayController::VictimsHolder() const {
    LevelInfo* level = _level.Get();
    if (level == nullptr) {
        return nullptr;
    }
    // The holder the level names takes precedence; the object hierarchy is searched only when it
    // names none.
    if (IVictimsHolder* named = level->VictimsHolder()) {
        return named;
    }
    return level->Object().GetComponentInChildren<IVictimsHolder>(true);
}

void GameplayController::Activate() {
    IVictimsHolder* victims = VictimsHolder();
    if (IPlayer* unit = InterfaceOn<IPlayer>(player)) {
        if (victims != nullptr) {
            // Three victims give the player a health of 3. This is set before the enemies start.
            unit->SetHealth(victims->VictimCount());
        } else {
            // Content checks reject such templates; a level placed by hand may still lack one.
            GetWorld().GetLog().Error(
                "GameplayController: the level has no victims holder; health unchanged");
        }
    }
    if (IEnemiesManager* enemies = InterfaceOn<IEnemiesManager>(enemiesManager)) {
        enemies->StartGame();
    }
    if (_shootController != nullptr) {
        _shootController->TryActivate();
    }
    if (victims != nullptr) {
        victims->Activate(InterfaceOn<IPlayer>(player));
    }
}

void GameplayController::Deactivate() {
    if (_shootController != nullptr) {
        _shootController->Deactivate();
    }
    if (IEnemiesManager* enemies = InterfaceOn<IEnemiesManager>(enemiesManager)) {
        enemies->Stop();
    }
}

void GameplayController::Reset() {
    if (PoolObjectsHolder* pools = poolObjectsHolder.Get()) {
        pools->ClearAll();
    }
    if (IPlayer* unit = InterfaceOn<IPlayer>(player)) {
        unit->Reset();
    }
}

}  // namespace game

/*
 * Passes the flow's load, start, stop and reset calls on to the level's actors. Load remembers the
 * level and Activate reads the victims from it, so Load has to come first. Enemies, player and
 * pools are looked up at each call and skipped when absent, so a missing one does not hold up the
 * rest.
 */
#include "game/flow/GameplayController.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void GameplayController::Reflect(engine::Fields& fields) {
    fields("enemiesManager", enemiesManager)("player", player)("poolObjectsHolder", poolObjectsHolder);
}

void GameplayController::Inject(engine::Container& container) {
    // Unbound until the shooting subsystem provides the controller.
    _shootController = container.TryResolve<IFlowShootController>();
}

void GameplayController::Load(LevelInfo* levelInfo, int /*level*/) {
    // Stored even when null: loading null drops the previous level, and VictimsHolder then returns
    // null.
    _level = levelInfo;
    if (levelInfo != nullptr) {
        if (IFlowEnemiesManager* enemies = SeamOn<IFlowEnemiesManager>(enemiesManager)) {
            enemies->LoadLevel(*levelInfo);
        }
    }
}

IFlowVictimsHolder* GameplayController::VictimsHolder() const {
    LevelInfo* level = _level.Get();
    if (level == nullptr) {
        return nullptr;
    }
    // The holder the level names itself wins; the search through its children is only the
    // fallback.
    if (IFlowVictimsHolder* named = level->VictimsHolder()) {
        return named;
    }
    return level->Object().GetComponentInChildren<IFlowVictimsHolder>(true);
}

void GameplayController::Activate() {
    IFlowVictimsHolder* victims = VictimsHolder();
    if (IFlowPlayer* unit = SeamOn<IFlowPlayer>(player)) {
        if (victims != nullptr) {
            // A level with three victims starts the player at health 3. This comes before
            // StartGame, so the enemies start against the new health.
            unit->SetHealth(victims->VictimCount());
        } else {
            // Content checks reject such templates; a level placed by hand may still lack one.
            GetWorld().GetLog().Error(
                "GameplayController: the level has no victims holder; health unchanged");
        }
    }
    if (IFlowEnemiesManager* enemies = SeamOn<IFlowEnemiesManager>(enemiesManager)) {
        enemies->StartGame();
    }
    if (_shootController != nullptr) {
        _shootController->TryActivate();
    }
    if (victims != nullptr) {
        victims->Activate(SeamOn<IFlowPlayer>(player));
    }
}

void GameplayController::Deactivate() {
    if (_shootController != nullptr) {
        _shootController->Deactivate();
    }
    if (IFlowEnemiesManager* enemies = SeamOn<IFlowEnemiesManager>(enemiesManager)) {
        enemies->Stop();
    }
}

void GameplayController::Reset() {
    // The remembered level survives a reset; only Load replaces it.
    if (PoolObjectsHolder* pools = poolObjectsHolder.Get()) {
        pools->ClearAll();
    }
    if (IFlowPlayer* unit = SeamOn<IFlowPlayer>(player)) {
        unit->Reset();
    }
}

}  // namespace game

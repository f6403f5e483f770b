#include "game/flow/DebugPanel.h"

#include "engine/core/Container.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"

namespace game {

void DebugPanel::Inject(engine::Container& container) {
    _gameStatesManager = container.Resolve<GameStatesManager>();
    _levelsManager = container.Resolve<LevelsManager>();
    // Bound once the units subsystem provides it.
    _enemiesManager = container.Resolve<IEnemiesManager>();
}

void DebugPanel::OnEnable() {
    ShowLevel();
}

void DebugPanel::OnUpdate() {
    ShowLevel();
}

void DebugPanel::NextLevel() {
    if (_levelsManager == nullptr) {
        return;
    }
    _levelsManager->NextDebugLevel();
    // Re-entering the menu rebuilds the level even when the menu is already on top.
    if (_gameStatesManager != nullptr) {
        _gameStatesManager->SwitchState(GameStateName::Menu);
    }
    ShowLevel();
}

void DebugPanel::PreviousLevel() {
    if (_levelsManager == nullptr) {
        return;
    }
    _levelsManager->PreviousDebugLevel();
    if (_gameStatesManager != nullptr) {
        _gameStatesManager->SwitchState(GameStateName::Menu);
    }
    ShowLevel();
}

bool DebugPanel::CanKillAllEnemies() const {
    if (_enemiesManager == nullptr || _gameStatesManager == nullptr) {
        return false;
    }
    // Outside play the enemies are either not started or already judged; a kill there would raise a
    // result no state listens to, or a second one.
    const GameState* top = _gameStatesManager->TopState();
    return top != nullptr && top->Name() == GameStateName::Gameplay;
}

void DebugPanel::KillAllEnemies() {
    if (CanKillAllEnemies()) {
        _enemiesManager->KillAll();
    }
}

void DebugPanel::ShowLevel() {
    if (_levelsManager == nullptr) {
        return;
    }
    // Rebuilt only when the level changed: this runs every frame.
    const int level = _levelsManager->Level();
    if (level != _shownLevel || _levelNumberText.empty()) {
        _shownLevel = level;
        _levelNumberText = std::to_string(level);
    }
}

}  // namespace game

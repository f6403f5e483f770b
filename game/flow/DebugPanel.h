#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/units/IEnemiesManager.h"

namespace game {

class GameStatesManager;
class LevelsManager;

// The developer debug panel: steps through the catalogue without storing the level (the menu rebuilds
// it) and, during play, kills every enemy at once. Whatever draws the panel reads LevelNumberText.
class DebugPanel : public engine::Component {
public:
    static constexpr const char* TypeName = "DebugPanel";

    void Inject(engine::Container& container) override;

    void NextLevel();
    void PreviousLevel();
    // Only while a level is being played: every living enemy and boss dies as if shot.
    void KillAllEnemies();
    // True while a level is being played and an enemies manager is bound.
    bool CanKillAllEnemies() const;

    // The player's level, refreshed every frame and after each step.
    const std::string& LevelNumberText() const { return _levelNumberText; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowLevel();

    GameStatesManager* _gameStatesManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    IEnemiesManager* _enemiesManager = nullptr;
    std::string _levelNumberText;
    int _shownLevel = 0;
};

}  // namespace game

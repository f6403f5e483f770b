#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameState.h"
#include "game/shooting/IFadeBackground.h"
#include "game/shooting/IShootController.h"
#include "game/units/IEnemiesManager.h"
#include "game/units/ILoseCamera.h"

namespace game {

class AdvertisingManager;
class AnalyticsManager;
class GameplayController;
class LevelsManager;
class PanelsHolder;
class TransitionPanel;

// The defeat: the boss is shown, the level's coins are dropped and the restart button appears.
class GameOverState : public GameState {
public:
    static constexpr const char* TypeName = "GameOverState";

    engine::Ref<AddRewardForEnemy> coinsReward;
    engine::Ref<GameOverPanel> gameOverPanel;
    engine::Ref<engine::SceneObject> fadeBackground;  // carries the IFadeBackground

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::GameOver; }

    // Plays the defeat sequence again.
    void Show();
    // Bound to the restart button. Once per visit, as the victory's.
    void StartTransitionToMenu();

private:
    // The defeat sequence (named like the victory one).
    engine::Routine ActivateVictorySequence();

    bool _leaving = false;  // the restart's transition is under way
    LevelsManager* _levelsManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    PanelsHolder* _panelsHolder = nullptr;
    TransitionPanel* _transitionPanel = nullptr;
    GameplayController* _gameplayController = nullptr;
    IEnemiesManager* _enemiesManager = nullptr;
    AdvertisingManager* _advertisingManager = nullptr;
    ILoseCamera* _loseCamera = nullptr;
    IShootController* _shootController = nullptr;
};

}  // namespace game

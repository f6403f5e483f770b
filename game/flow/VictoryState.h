#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/GameState.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/IUnlockItemController.h"
#include "game/shooting/IFadeBackground.h"
#include "game/shooting/IShootController.h"

namespace game {

class AdvertisingManager;
class AnalyticsManager;
class GameplayController;
class LevelsManager;
class PanelsHolder;
class TransitionPanel;

// The win: after a short real-time pause the level advances and the reward sequence plays.
class VictoryState : public GameState {
public:
    static constexpr const char* TypeName = "VictoryState";
    // Real seconds before the sequence; the bullet-camera replay needs longer to finish, unless the
    // player skips it: then the fall shows for a moment before the cards.
    static constexpr float ShowDelay = 1.0f;
    static constexpr float LastShotShowDelay = 3.5f;
    static constexpr float SkippedReplayShowDelay = 0.5f;

    engine::Ref<engine::SceneObject> unlockItemController;  // carries the IUnlockItemController
    engine::Ref<engine::SceneObject> fadeBackground;        // carries the IFadeBackground
    engine::Ref<VictoryPanel> victoryPanel;
    engine::Ref<AddRewardForEnemy> coinsRewardHolder;
    // The next-level button leads through the lobby (when the scene has one) instead of straight to the
    // menu.
    bool nextLevelThroughLobby = false;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Victory; }

    void Show();
    void ShowButton();
    // Bound to the next-level button: to the lobby or the menu at the transition's blackout. Once per
    // visit: while the transition runs, or once the state is left, it does nothing.
    void StartTransitionToMenu();

private:
    engine::Routine ShowAfter(float seconds);
    engine::Routine ActivateVictorySequence();

    LevelsManager* _levelsManager = nullptr;
    AnalyticsManager* _analytics = nullptr;
    PanelsHolder* _panelsHolder = nullptr;
    TransitionPanel* _transitionPanel = nullptr;
    // The transition out has been asked for: a second tap on the button must not queue another.
    bool _leaving = false;
    GameplayController* _gameplayController = nullptr;
    IShootController* _shootController = nullptr;
    AdvertisingManager* _advertisingManager = nullptr;
};

}  // namespace game

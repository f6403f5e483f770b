/*
 * Runs a defeat from entry to the return to the menu. Enter does the immediate work, such as
 * reporting the loss and stopping the enemies, then starts a routine that fades the background,
 * shows the panel, tries an ad and finally reveals the restart button. That button leads to
 * StartTransitionToMenu, whose callback makes the manager switch states, which in turn calls Exit
 * here.
 */
#include "game/flow/GameOverState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/TransitionPanel.h"
#include "game/levels/LevelsManager.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PanelsHolder.h"

namespace game {

void GameOverState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, coinsReward);
    LONGSHOT_FIELD(fields, gameOverPanel);
    LONGSHOT_FIELD(fields, fadeBackground);
}

void GameOverState::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _analyticsManager = container.Resolve<AnalyticsManager>();
    _panelsHolder = container.Resolve<PanelsHolder>();
    _transitionPanel = container.Resolve<TransitionPanel>();
    _gameplayController = container.Resolve<GameplayController>();
    _advertisingManager = container.Resolve<AdvertisingManager>();
    _enemiesManager = container.Resolve<IEnemiesManager>();
    _loseCamera = container.Resolve<ILoseCamera>();
    _shootController = container.Resolve<IShootController>();
}

void GameOverState::Enter(GameState* /*from*/) {
    // The same object serves every defeat, so the flag from the last visit must be cleared or the
    // next restart would be ignored.
    _leaving = false;
    if (_analyticsManager != nullptr) {
        const float progression =
            _gameplayController != nullptr ? _gameplayController->LevelProgression() : 0.0f;
        _analyticsManager->TrackFinishLevelProgression(LevelResult::Lose, progression);
    }
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::SharedGameplay});
    }
    if (GameOverPanel* panel = gameOverPanel.Get(); panel != nullptr && _levelsManager != nullptr) {
        panel->UpdateLevelText(_levelsManager->Level());
    }
    if (_enemiesManager != nullptr) {
        _enemiesManager->Stop();
    }
    if (_loseCamera != nullptr) {
        // The camera is activated even with no enemies manager; it then gets a null boss.
        _loseCamera->Activate(_enemiesManager != nullptr ? _enemiesManager->Boss() : nullptr);
    }
    if (_shootController != nullptr) {
        _shootController->HideGun();
    }
    if (AddRewardForEnemy* coins = coinsReward.Get()) {
        coins->Clear();
    }
    StartRoutine(ActivateVictorySequence());
}

void GameOverState::Show() {
    StartRoutine(ActivateVictorySequence());
}

engine::Routine GameOverState::ActivateVictorySequence() {
    // With no fade assigned the sequence goes straight to the panel.
    if (IFadeBackground* fade = InterfaceOn<IFadeBackground>(fadeBackground)) {
        co_await fade->Show();
    }
    GameOverPanel* panel = gameOverPanel.Get();
    if (panel != nullptr) {
        panel->Show();
    }
    co_await engine::NextFrame{};
    // The panel is looked up again after each wait, because it may be destroyed while the routine
    // is suspended. If it is missing, the wait is 0 seconds.
    GameOverPanel* shown = gameOverPanel.Get();
    co_await engine::WaitSeconds{shown != nullptr ? shown->CurrentAnimationDuration() : 0.0f};
    if (_advertisingManager != nullptr) {
        _advertisingManager->TryShowInterstitial();
    }
    if (GameOverPanel* live = gameOverPanel.Get()) {
        live->ShowRestartButton();
    }
}

void GameOverState::StartTransitionToMenu() {
    GameStatesManager* manager = Manager();
    // A tap counts only while this state is on top and no transition is running; a second tap
    // finds _leaving set and does nothing.
    if (_transitionPanel != nullptr && manager != nullptr && !_leaving && IsTop()) {
        _leaving = true;
        // The callback holds a Ref instead of the raw pointer, so a manager destroyed before it
        // runs reads as null and no switch is made.
        _transitionPanel->Show([target = engine::Ref<GameStatesManager>(manager)] {
            if (GameStatesManager* live = target.Get()) {
                live->ToMenu();
            }
        });
    }
}

void GameOverState::Exit(GameState* /*to*/) {
    SetInterfaceObjectActive(_loseCamera, false);
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::GameOver});
    }
    SetInterfaceObjectActive(InterfaceOn<IFadeBackground>(fadeBackground), false);
}

}  // namespace game

/*
 * Runs a level between Enter and Exit. Entering connects the game result's events, activates the
 * gameplay controller and brings up the gameplay panel and camera; Tick then drives the
 * controller, and Exit takes the connections, controller and panel down again. Wins and losses go
 * straight from the game result to the states manager, so the outcome is never judged here.
 * Subscribe and Unsubscribe have to list the same three pairs, since a pair missing from the
 * second would stay connected after the state is left.
 */
#include "game/flow/GameplayState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/GameplayController.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PanelsHolder.h"

namespace game {

void GameplayState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, hand);
}

void GameplayState::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _panelsHolder = container.Resolve<PanelsHolder>();
    _gameplayController = container.Resolve<GameplayController>();
    _camerasSwitcher = container.Resolve<CamerasSwitcher>();
    _gameResult = container.Resolve<GameResult>();
    _analyticsManager = container.Resolve<AnalyticsManager>();
}

// The result's events are connected before the controller is activated, so an outcome raised
// during activation already has its listeners.
void GameplayState::Enter(GameState* /*from*/) {
    Subscribe();
    if (AnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->TrackStartLevelProgression();
    }
    if (_gameplayController != nullptr) {
        _gameplayController->Activate();
    }
    if (_panelsHolder != nullptr) {
        _panelsHolder->ShowPanels({PanelName::Gameplay});
    }
    if (_camerasSwitcher != nullptr) {
        _camerasSwitcher->Switch(CameraName::Game);
    }
}

// After a last shot HideGameUI has already hidden the panel and the hand, so both may be hidden a
// second time here. The camera is left as it is.
void GameplayState::Exit(GameState* /*to*/) {
    Unsubscribe();
    if (_gameplayController != nullptr) {
        _gameplayController->Deactivate();
    }
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::Gameplay});
    }
    if (TutorialHand* tutorial = hand.Get()) {
        tutorial->Hide();
    }
}

void GameplayState::Tick() {
    if (_gameplayController != nullptr) {
        _gameplayController->Tick();
    }
}

void GameplayState::HideGameUI() {
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::SharedGameplay, PanelName::Gameplay});
    }
    if (TutorialHand* tutorial = hand.Get()) {
        tutorial->Hide();
    }
}

// Needs both the game result and the manager; with either absent nothing is connected, not even
// the last-shot handler, which does not use the manager.
void GameplayState::Subscribe() {
    GameResult* result = _gameResult.Get();
    if (result == nullptr || Manager() == nullptr) {
        return;
    }
    result->Won().Subscribe(Manager(), &GameStatesManager::Win);
    result->Lost().Subscribe(Manager(), &GameStatesManager::Lose);
    result->LastShot().Subscribe(this, &GameplayState::HideGameUI);
}

// Called from Exit and again from OnDisable, so it can run with nothing connected. Its guard
// mirrors the one in Subscribe.
void GameplayState::Unsubscribe() {
    GameResult* result = _gameResult.Get();
    if (result == nullptr || Manager() == nullptr) {
        return;
    }
    result->Won().Unsubscribe(Manager(), &GameStatesManager::Win);
    result->Lost().Unsubscribe(Manager(), &GameStatesManager::Lose);
    result->LastShot().Unsubscribe(this, &GameplayState::HideGameUI);
}

void GameplayState::OnDisable() {
    // Leaving the scene (or quitting) mid-level reports the level as left.
    GameStatesManager* manager = Manager();
    GameState* top = manager != nullptr ? manager->TopState() : nullptr;
    AnalyticsManager* analytics = _analyticsManager.Get();
    // The component can also be disabled while another state is on top; no level is in play then,
    // and a Leave report would be false.
    if (top != nullptr && top->Name() == GameStateName::Gameplay && analytics != nullptr) {
        analytics->TrackFinishLevelProgression(LevelResult::Leave, 0.0f);
    }
    Unsubscribe();
}

}  // namespace game

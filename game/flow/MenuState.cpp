/*
 * Prepares the next round behind the menu. Enter sets up the panels, camera and gun, resets what
 * the last round used, builds the level and finally decides on the tutorial hand. Exit hides the
 * menu panel alone, so the shared gameplay panel stays up for play.
 */
#include "game/flow/MenuState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/GameplayController.h"
#include "game/flow/PanelsHolder.h"
#include "game/flow/TutorialDataHolder.h"
#include "game/levels/LevelsManager.h"

namespace game {

void MenuState::Reflect(engine::Fields& fields) {
    fields("gameplayCamera", gameplayCamera)("gunConfigurator", gunConfigurator)(
        "tutorialDataHolder", tutorialDataHolder)("tutorialHand", tutorialHand)("gameplaySettingsItems",
                                                                                gameplaySettingsItems);
}

void MenuState::Inject(engine::Container& container) {
    _panelsHolder = container.Resolve<PanelsHolder>();
    _levelsManager = container.Resolve<LevelsManager>();
    _camerasSwitcher = container.Resolve<CamerasSwitcher>();
    _gameplayController = container.Resolve<GameplayController>();
    // Bound once the levels, units and shooting subsystems provide them.
    _levelsLoader = container.TryResolve<IFlowLevelsLoader>();
    _enemiesManager = container.TryResolve<IFlowEnemiesManager>();
    _shootController = container.TryResolve<IFlowShootController>();
}

void MenuState::Initialize(GameStatesManager& manager) {
    GameState::Initialize(manager);
    // Set here rather than in Enter, so coming back to the menu does not repeat it.
    GetWorld().Get<engine::Screen>().SetTargetFrameRate(60);
}

void MenuState::Enter(GameState* /*from*/) {
    if (engine::SceneObject* items = gameplaySettingsItems.Get()) {
        items->SetActive(true);
    }
    if (engine::SceneObject* camera = gameplayCamera.Get()) {
        camera->SetActive(true);
    }
    if (_panelsHolder != nullptr) {
        // SwitchPanels hides every panel in the holder first, which clears whatever the previous
        // state left showing.
        _panelsHolder->SwitchPanels({PanelName::Menu, PanelName::SharedGameplay});
    }
    if (_camerasSwitcher != nullptr) {
        _camerasSwitcher->Switch(CameraName::Menu);
    }
    if (IFlowGunConfigurator* gun = SeamOn<IFlowGunConfigurator>(gunConfigurator)) {
        gun->LoadGun();
    }
    // The three resets come before LoadLevel. In the other order they would act on the newly built
    // level, and GameplayController::Reset would clear the pools after it was loaded.
    if (_enemiesManager != nullptr) {
        _enemiesManager->Reset();
    }
    if (_gameplayController != nullptr) {
        _gameplayController->Reset();
    }
    if (_shootController != nullptr) {
        _shootController->Reset();
    }
    if (_levelsLoader != nullptr) {
        _levelsLoader->LoadLevel();
    }
    // Without a levels manager the tutorial check treats the level as 1.
    const int level = _levelsManager != nullptr ? _levelsManager->Level() : 1;
    if (IFlowTutorialHand* hand = SeamOn<IFlowTutorialHand>(tutorialHand);
        hand != nullptr && TutorialDataHolder::CanShowZoomButtonTutorialHand(level)) {
        // The hand is made active before its click animation is started.
        SetSeamObjectActive(hand, true);
        hand->PlayZoomButtonClick();
    }
}

void MenuState::Exit(GameState* /*to*/) {
    if (_panelsHolder != nullptr) {
        _panelsHolder->HidePanels({PanelName::Menu});
    }
}

}  // namespace game

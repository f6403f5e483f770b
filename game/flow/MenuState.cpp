/*
 * Prepares the scene for the menu: entering the state shows the menu panels and camera, loads the
 * gun, resets the enemies, gameplay and shooting, and then loads the level. Scene references come
 * through Reflect and services through Inject, and Enter checks each one it uses, so a missing one
 * skips its own step and not the rest. Exit asks for the menu panel to be hidden and leaves
 * everything else as Enter set it.
 */
#include "game/flow/MenuState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/GameplayController.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/ui/PanelsHolder.h"

namespace game {

void MenuState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, gameplayCamera);
    LONGSHOT_FIELD(fields, gunConfigurator);
    LONGSHOT_FIELD(fields, tutorialDataHolder);
    LONGSHOT_FIELD(fields, tutorialHand);
    LONGSHOT_FIELD(fields, gameplaySettingsItems);
}

void MenuState::Inject(engine::Container& container) {
    _panelsHolder = container.Resolve<PanelsHolder>();
    _levelsManager = container.Resolve<LevelsManager>();
    _camerasSwitcher = container.Resolve<CamerasSwitcher>();
    _gameplayController = container.Resolve<GameplayController>();
    _levelsLoader = container.Resolve<ILevelsLoader>();
    _enemiesManager = container.Resolve<IEnemiesManager>();
    _shootController = container.Resolve<IShootController>();
}

void MenuState::Initialize(GameStatesManager& manager) {
    GameState::Initialize(manager);
    // The target is set on the world's Screen, not on this state, so it stays in force after the
    // menu is left.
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
        _panelsHolder->SwitchPanels({PanelName::Menu, PanelName::SharedGameplay});
    }
    if (_camerasSwitcher != nullptr) {
        _camerasSwitcher->Switch(CameraName::Menu);
    }
    if (IGunConfigurator* gun = InterfaceOn<IGunConfigurator>(gunConfigurator)) {
        gun->LoadGun();
    }
    // The three resets run before LoadLevel so that they clear what the last level left behind;
    // run after it, they would act on the level just loaded.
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
    // Without a levels manager the tutorial check falls back to level 1.
    const int level = _levelsManager != nullptr ? _levelsManager->Level() : 1;
    if (TutorialHand* hand = tutorialHand.Get();
        hand != nullptr && TutorialDataHolder::CanShowZoomButtonTutorialHand(level)) {
        hand->Show();
        hand->ActivateZoomButtonClick();
    }
}

void MenuState::Exit(GameState* /*to*/) {
    if (_panelsHolder != nullptr) {
        // SharedGameplay, shown together with Menu in Enter, is left out of this call on purpose
        // of play: it belongs to both.
        _panelsHolder->HidePanels({PanelName::Menu});
    }
}

}  // namespace game

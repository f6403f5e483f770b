/*
 * Brings together the scene objects given by fields and the services taken from the container.
 * Reflect and Inject have to run before Enter, which skips the ones that are still null.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/flow/FlowSeams.h"
#include "game/flow/GameState.h"
#include "game/flow/TutorialDataHolder.h"

namespace game {

// Only pointers to these are held, so declarations are enough here; the .cpp includes the full
// headers.
class CamerasSwitcher;
class GameplayController;
class LevelsManager;
class PanelsHolder;

// The pre-level menu: builds the current level behind the menu panel.
class MenuState : public GameState {
public:
    static constexpr const char* TypeName = "MenuState";

    // Switched on by Enter and left on by Exit, as gameplaySettingsItems is.
    engine::Ref<engine::SceneObject> gameplayCamera;
    engine::Ref<engine::SceneObject> gunConfigurator;  // carries the IFlowGunConfigurator
    engine::Ref<TutorialDataHolder> tutorialDataHolder;
    engine::Ref<engine::SceneObject> tutorialHand;  // carries the IFlowTutorialHand
    engine::Ref<engine::SceneObject> gameplaySettingsItems;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Menu; }

private:
    // None of these pointers is owned; the state never deletes them.
    PanelsHolder* _panelsHolder = nullptr;
    // Optional, like the enemies manager and the shoot controller below: null when nothing is
    // bound.
    IFlowLevelsLoader* _levelsLoader = nullptr;
    LevelsManager* _levelsManager = nullptr;
    CamerasSwitcher* _camerasSwitcher = nullptr;
    GameplayController* _gameplayController = nullptr;
    IFlowEnemiesManager* _enemiesManager = nullptr;
    IFlowShootController* _shootController = nullptr;
};

}  // namespace game

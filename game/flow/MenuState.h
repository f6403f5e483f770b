/*
 * Declares the menu state, which joins two kinds of dependency: public references listed by
 * Reflect and private service pointers assigned by Inject. Enter relies on both, so they have to
 * be in place before the state is entered.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/shooting/IGunConfigurator.h"
#include "game/shooting/IShootController.h"
#include "game/ui/TutorialHand.h"
#include "game/units/IEnemiesManager.h"

namespace game {

class CamerasSwitcher;
class GameplayController;
class LevelsManager;
class PanelsHolder;

// The pre-level menu: builds the current level behind the menu panel.
class MenuState : public GameState {
public:
    static constexpr const char* TypeName = "MenuState";

    engine::Ref<engine::SceneObject> gameplayCamera;
    engine::Ref<engine::SceneObject> gunConfigurator;  // carries the IGunConfigurator
    engine::Ref<TutorialDataHolder> tutorialDataHolder;
    // Shown on Enter only if the level allows the zoom button hint.
    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<engine::SceneObject> gameplaySettingsItems;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Menu; }

private:
    // These pointers are null until Inject runs and are not deleted by this class. Enter and Exit
    // test them before use.
    PanelsHolder* _panelsHolder = nullptr;
    ILevelsLoader* _levelsLoader = nullptr;
    LevelsManager* _levelsManager = nullptr;
    CamerasSwitcher* _camerasSwitcher = nullptr;
    GameplayController* _gameplayController = nullptr;
    IEnemiesManager* _enemiesManager = nullptr;
    IShootController* _shootController = nullptr;
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/levels/GameResult.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/TutorialHand.h"

namespace game {

class CamerasSwitcher;
class GameplayController;
class LevelsManager;
class PanelsHolder;

// Play: the level's actors run until the game result reports a win or a loss.
class GameplayState : public GameState {
public:
    static constexpr const char* TypeName = "GameplayState";

    engine::Ref<TutorialHand> hand;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    void Tick() override;
    GameStateName Name() const override { return GameStateName::Gameplay; }

    // The last shot's replay hides the play UI; the state stays.
    void HideGameUI();

protected:
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    LevelsManager* _levelsManager = nullptr;
    PanelsHolder* _panelsHolder = nullptr;
    GameplayController* _gameplayController = nullptr;
    CamerasSwitcher* _camerasSwitcher = nullptr;
    // Held as refs: OnDisable may run after these are torn down.
    engine::Ref<GameResult> _gameResult;
    engine::Ref<AnalyticsManager> _analyticsManager;
};

}  // namespace game

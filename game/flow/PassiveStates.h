#pragma once

#include "game/flow/GameState.h"

namespace game {

class GameplayController;
class LevelsManager;

// Registered so that a switch to them is valid; nothing in the flow enters them.
class CompleteStepState : public GameState {
public:
    static constexpr const char* TypeName = "CompleteStepState";

    void Inject(engine::Container& container) override;
    void Enter(GameState* /*from*/) override {}
    void Exit(GameState* /*to*/) override {}
    GameStateName Name() const override { return GameStateName::CompleteStep; }

private:
    LevelsManager* _levelsManager = nullptr;
    GameplayController* _gameplayController = nullptr;
};

class FinalShotState : public GameState {
public:
    static constexpr const char* TypeName = "FinalShotState";

    void Enter(GameState* /*from*/) override {}
    void Exit(GameState* /*to*/) override {}
    GameStateName Name() const override { return GameStateName::FinalShot; }
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/flow/StartGameTransition.h"

namespace game {

// A short camera move before play; entered only by an explicit switch.
class StartGameTransitionState : public GameState {
public:
    static constexpr const char* TypeName = "StartGameTransitionState";

    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::StartGameTransition; }

    void StartGame();

protected:
    void OnDisable() override;

private:
    engine::Ref<StartGameTransition> _startGameTransition;
};

}  // namespace game

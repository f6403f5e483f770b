#pragma once

#include "game/units/EnemyState.h"

namespace game {

// The walk up: to the point on the line to the player that lies the attack distance short of it; on
// arrival it stands as an obstacle and orders the attack.
class MoveToPlayerEnemyState : public EnemyState {
public:
    static constexpr const char* TypeName = "MoveToPlayerEnemyState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    void OnArrived();
};

}  // namespace game

#pragma once

#include "game/units/EnemyState.h"

namespace game {

// Standing before play: the idle pose, the agent back on the navmesh where the enemy stands.
class IdleEnemyState : public EnemyState {
public:
    static constexpr const char* TypeName = "IdleEnemyState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

#pragma once

#include "game/units/EnemyState.h"

namespace game {

// Standing for good (a thrower on a roof): the idle pose with neither agent nor obstacle.
class IdleShootingEnemyState : public EnemyState {
public:
    static constexpr const char* TypeName = "IdleShootingEnemyState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

#pragma once

#include "game/units/EnemyState.h"

namespace game {

// Dead: the dead look, out of the crowd, with the objects it carried hidden.
class DeathEnemyState : public EnemyState {
public:
    static constexpr const char* TypeName = "DeathEnemyState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

#pragma once

#include "game/units/BossState.h"

namespace game {

// No victim is left: the boss celebrates.
class VictoryBossState : public BossState {
public:
    static constexpr const char* TypeName = "VictoryBossState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

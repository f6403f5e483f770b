#pragma once

#include "game/units/BossState.h"

namespace game {

// The last bullet is on its way: the boss stops on its path and its body plays in slow motion.
class WaitForDeathBossState : public BossState {
public:
    static constexpr const char* TypeName = "WaitForDeathBossState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    // Back to full speed and standing, before whatever state comes next runs.
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

#pragma once

#include "game/units/BossState.h"

namespace game {

// Paces back and forth along the boss's wandering path, from its start.
class WanderingBossState : public BossState {
public:
    static constexpr const char* TypeName = "WanderingBossState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    // One step more per frame on top of the wanderer's own physics-step steps.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

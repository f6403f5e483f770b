#pragma once

#include "game/units/BossState.h"

namespace game {

// The boss falls as a ragdoll thrown along the killing shot (a body already pushed by the last bullet
// keeps that push).
class DeathBossState : public BossState {
public:
    static constexpr const char* TypeName = "DeathBossState";
    // Impulse per unit of the killing shot's direction.
    static constexpr float DeathPush = 85.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

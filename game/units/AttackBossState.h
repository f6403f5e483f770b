#pragma once

#include "engine/tween/Tween.h"
#include "game/units/BossState.h"

namespace game {

// Melee on the player: turn to face the player, then swing whenever the attack timer is ready; the blow
// lands a second after the swing starts, unless the boss has left the state or died by then.
class AttackBossState : public BossState {
public:
    static constexpr const char* TypeName = "AttackBossState";
    static constexpr float TurnSpeed = 720.0f;  // degrees per second, the first turn
    static constexpr float BlowDelay = 1.0f;    // seconds from the swing to the blow

    // Designer: degrees per second while attacking.
    float rotationSpeed = 360.0f;

    void Reflect(engine::Fields& fields) override;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // The first turn or the pending blow.
    const engine::Tween& Animation() const { return _animation; }

private:
    void OnFacingTarget();
    void Blow();

    engine::Tween _animation;
};

}  // namespace game

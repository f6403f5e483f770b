#pragma once

#include "game/units/EnemyState.h"

namespace game {

// Standing at its distance: it turns to the player a few degrees a frame and, once it faces it,
// throws until the state is left.
class AttackEnemyState : public EnemyState {
public:
    static constexpr const char* TypeName = "AttackEnemyState";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    bool IsLookingAtTarget() const { return _isLookingAtTarget; }

private:
    bool _isLookingAtTarget = false;
};

}  // namespace game

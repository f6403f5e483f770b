/*
 * Runs the base entry, then starts the victory animation on the boss's animator; without a
 * controller or animator it does nothing more.
 */
#include "game/units/VictoryBossState.h"

#include "game/units/BossController.h"
#include "game/units/EnemyAnimator.h"

namespace game {

void VictoryBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                    int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    if (EnemyAnimator* body = boss != nullptr ? boss->GetAnimator() : nullptr) {
        body->Victory();
    }
}

}  // namespace game

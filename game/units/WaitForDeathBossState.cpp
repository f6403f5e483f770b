/*
 * Entry deactivates the boss's path follower and freezes its animator. Exit stops the move
 * animation and lifts the freeze, but leaves the follower deactivated, so travel along the path
 * resumes only when other code starts it.
 */
#include "game/units/WaitForDeathBossState.h"

#include "game/units/BossController.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/PathFollower.h"

namespace game {

void WaitForDeathBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    // Follower and animator are tested separately, so a boss without a path follower still
    // freezes.
    if (PathFollower* follower = boss->GetPathFollower()) {
        follower->Deactivate();
    }
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->Freeze();
    }
}

void WaitForDeathBossState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int layer) {
    BossState::OnStateExit(animator, state, layer);
    BossController* boss = Controller();
    if (EnemyAnimator* body = boss != nullptr ? boss->GetAnimator() : nullptr) {
        body->StopMove();
        body->UnFreeze();
    }
}

}  // namespace game

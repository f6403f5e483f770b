/*
 * Runs the boss's wanderer for as long as the state lasts. Entry activates it, which places its
 * object at the path's start, and plays the move animation; updates add steps; exit stops both.
 * Each callback calls the base class first and then looks up the controller, doing nothing more if
 * there is none.
 */
#include "game/units/WanderingBossState.h"

#include "game/units/BossController.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/WanderBetweenPoints.h"

namespace game {

void WanderingBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                      int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    if (WanderBetweenPoints* wander = boss->GetWanderBetweenPoints()) {
        wander->Activate();
    }
    // Not tied to the wanderer: a boss without one still plays the move animation.
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->PlayMoveWithOffset();
    }
}

void WanderingBossState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                       int layer) {
    BossState::OnStateUpdate(animator, state, layer);
    BossController* boss = Controller();
    if (WanderBetweenPoints* wander = boss != nullptr ? boss->GetWanderBetweenPoints() : nullptr) {
        wander->Move();
    }
}

void WanderingBossState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                     int layer) {
    BossState::OnStateExit(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    if (WanderBetweenPoints* wander = boss->GetWanderBetweenPoints()) {
        // Ends the steps the wanderer takes in its own fixed update, which would otherwise go on
        // pacing the object during the next state.
        wander->Deactivate();
    }
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->StopMove();
    }
}

}  // namespace game

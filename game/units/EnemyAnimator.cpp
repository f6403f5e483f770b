/*
 * Turns gameplay calls into parameter, trigger and state changes on the animator machine. Walking
 * is a bool that stays set until StopMove clears it, while hurt, death, throws, blows and victory
 * are triggers fired through the base class. The calls that use the machine directly do nothing
 * when there is none.
 */
#include "game/units/EnemyAnimator.h"

#include "engine/core/World.h"
#include "game/foundation/AnimatorHash.h"

namespace game {

float EnemyAnimator::RandomValue() {
    return GetWorld().GetRandom().Value();
}

void EnemyAnimator::StartMove() {
    if (engine::Animator* machine = Animator()) {
        machine->SetBool(IsMoving, true);
    }
}

void EnemyAnimator::StartMoveWithOffset() {
    if (engine::Animator* machine = Animator()) {
        // The offset is written before the bool, so it is already in place when the walk begins.
        machine->SetFloat(Offset, RandomValue());
        machine->SetBool(IsMoving, true);
    }
}

void EnemyAnimator::PlayMoveWithOffset() {
    if (engine::Animator* machine = Animator()) {
        // Enters the walk state directly instead of waiting for the bool to lead there; the bool
        // then matches the state.
        machine->Play(WalkState, 0, RandomValue());
        machine->SetBool(IsMoving, true);
    }
}

void EnemyAnimator::StopMove() {
    if (engine::Animator* machine = Animator()) {
        machine->SetBool(IsMoving, false);
    }
}

void EnemyAnimator::TakeDamage() {
    SetTrigger(TakeDamageTrigger, false);
}

void EnemyAnimator::Die() {
    SetTrigger(DieTrigger, false);
}

void EnemyAnimator::ThrowProjectile() {
    SetTrigger(ThrowTrigger, true);
}

void EnemyAnimator::Attack() {
    SetTrigger(AttackTrigger, true);
}

void EnemyAnimator::Victory() {
    SetTrigger(AnimatorHash::Victory, true);
}

void EnemyAnimator::Freeze() {
    if (engine::Animator* machine = Animator()) {
        // A quarter of normal speed: a one-second clip lasts four seconds until UnFreeze.
        machine->SetSpeed(0.25f);
    }
}

void EnemyAnimator::UnFreeze() {
    if (engine::Animator* machine = Animator()) {
        machine->SetSpeed(1.0f);
    }
}

void EnemyAnimator::Idle() {
    Play(IdleState, 0, RandomValue());
}

void EnemyAnimator::Reset() {
    AnimationController::Reset();
    Idle();
}

}  // namespace game

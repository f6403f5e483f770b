/*
 * Finds an animator once, on creation, and passes triggers and state changes by hash on to it;
 * with no animator found or set, the calls do nothing, so callers need no check of their own.
 */
#include "game/units/AnimationController.h"

#include "engine/core/SceneObject.h"

namespace game {

void AnimationController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, animator);
}

void AnimationController::OnCreate() {
    if (!animator) {
        animator = Object().GetComponentInChildren<engine::Animator>(true);
    }
}

void AnimationController::SetTrigger(int hash, bool resetAll) {
    engine::Animator* machine = animator.Get();
    if (machine == nullptr) {
        return;
    }
    if (resetAll) {
        machine->ResetAllTriggers();
    }
    machine->SetTrigger(hash);
}

void AnimationController::Play(int hash, int layer, float normalizedTime) {
    if (engine::Animator* machine = animator.Get()) {
        machine->Play(hash, layer, normalizedTime);
    }
}

}  // namespace game

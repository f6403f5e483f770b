/*
 * Show activates the object and starts a routine that waits out the length of the animator's
 * current layer 0 state, then calls Hide.
 */
#include "game/units/ShowWithAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void ShowWithAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, animator);
}

void ShowWithAnimation::Show() {
    Object().SetActive(true);
    if (!Object().ActiveInHierarchy()) {
        return;  // a hidden parent keeps it hidden: nothing plays, nothing to wait for
    }
    // Without this an earlier wait would run on and hide the object partway through the new
    // showing.
    StopRoutine(_hiding);
    _hiding = {};
    if (const engine::Animator* played = animator.Get()) {
        _hiding = StartRoutine(HideAfter(played->GetCurrentAnimatorStateInfo(0).length));
    }
}

void ShowWithAnimation::Hide() {
    Object().SetActive(false);
}

engine::Routine ShowWithAnimation::HideAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Hide();
}

}  // namespace game

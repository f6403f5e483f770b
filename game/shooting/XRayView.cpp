/*
 * Finds the window's animator and snapper on demand and runs the timed closing. Hide starts a
 * routine that plays the closing state, waits for its length and then reports back through the
 * callback.
 */
#include "game/shooting/XRayView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

engine::Animator* XRayView::GetAnimator() {
    if (!_animator) {
        _animator = Object().GetComponent<engine::Animator>();
    }
    return _animator.Get();
}

SnapUiToWorldPoint* XRayView::Snapper() {
    if (!_snapper) {
        _snapper = Object().GetComponent<SnapUiToWorldPoint>();
    }
    return _snapper.Get();
}

void XRayView::OnCreate() {
    // Besides the check, this call fills _animator, which HideRoutine reads directly.
    if (GetAnimator() == nullptr) {
        GetWorld().GetLog().Error("XRayView on '{}' has no Animator", Object().Name());
    }
}

void XRayView::Hide(std::function<void()> finishCallback) {
    StartRoutine(HideRoutine(std::move(finishCallback)));
}

engine::Routine XRayView::HideRoutine(std::function<void()> finishCallback) {
    engine::Animator* animator = _animator.Get();
    if (animator != nullptr) {
        animator->Play(HideState, 0);
    }
    co_await engine::NextFrame{};
    // Looked up again because the component may have gone during the frame the routine was
    // suspended.
    animator = _animator.Get();
    if (animator != nullptr) {
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        // The wait runs on the animator's own clock, so the window closes as its animation ends even when
        // it plays unscaled through the slow motion.
        if (animator->unscaledTime) {
            co_await engine::WaitRealSeconds{length};
        } else {
            co_await engine::WaitSeconds{length};
        }
    }
    // Without an animator the callback still runs, one frame after the call.
    if (finishCallback) {
        finishCallback();
    }
}

}  // namespace game

#include "game/ui/AnimatedText.h"

#include "engine/core/SceneObject.h"

namespace game {

void AnimatedText::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
}

void AnimatedText::OnCreate() {
    PoolObject::OnCreate();
    _animator = Object().GetComponent<engine::Animator>();
}

void AnimatedText::Show() {
    Object().SetActive(true);
    if (Object().ActiveInHierarchy()) {
        StartRoutine(HideRoutine());
    }
}

void AnimatedText::OnPop() {
    PoolObject::OnPop();
    if (Object().ActiveInHierarchy()) {
        StartRoutine(HideRoutine());
    }
}

void AnimatedText::Hide() {
    StopAllRoutines();
    if (isPushed) {
        // Shown again while still queued: it only needs hiding, the queue holds it already.
        Object().SetActive(false);
    } else {
        Push();
    }
}

void AnimatedText::OnDisable() {
    // Switched off from outside (its panel closed): stop, and stay hidden when the panel comes back. It is
    // not queued from here, since its parent may be in the middle of changing; the pool holder's sweep
    // returns it.
    StopAllRoutines();
    if (!isPushed) {
        Object().SetActive(false);
    }
}

engine::Routine AnimatedText::HideRoutine() {
    co_await engine::NextFrame{};
    float length = 0.0f;
    if (engine::Animator* animator = _animator.Get()) {
        length = animator->GetCurrentAnimatorStateInfo(0).length;
    }
    co_await engine::WaitSeconds{length};
    Hide();
}

}  // namespace game

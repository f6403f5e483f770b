#include "game/foundation/PoolAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void PoolAnimation::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, animator);
}

void PoolAnimation::Show() {
    Object().SetActive(true);
    // A routine can only run on an active object; a show under an inactive parent waits for nothing.
    if (Object().ActiveInHierarchy()) {
        StartRoutine(HideRoutine());
    }
}

void PoolAnimation::Hide() {
    StopAllRoutines();
    Push();
}

void PoolAnimation::OnPop() {
    PoolObject::OnPop();
    if (Object().ActiveInHierarchy()) {
        StartRoutine(HideRoutine());
    }
}

engine::Routine PoolAnimation::HideRoutine() {
    co_await engine::NextFrame{};
    float length = 0.0f;
    if (engine::Animator* playing = animator.Get()) {
        length = playing->GetCurrentAnimatorStateInfo(0).length;
    }
    co_await engine::WaitSeconds{length};
    Push();
}

}  // namespace game

/*
 * Runs each Show call as its own routine: wait half the clip, run the callback, raise OnFade, wait
 * the other half, then hide the panel if no other transition is running. The handles in
 * _transitions are what tell overlapping transitions apart.
 */
#include "game/flow/TransitionPanel.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void TransitionPanel::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, animator);
}

void TransitionPanel::Show(std::function<void()> blackoutCallback) {
    // The object is made active before the routine starts, because the routine runs on it.
    Object().SetActive(true);
    // Finished handles are dropped here so the list does not grow with every Show.
    std::erase_if(_transitions, [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    _transitions.push_back(StartRoutine(HideWaiter(std::move(blackoutCallback))));
}

int TransitionPanel::RunningCount() const {
    int count = 0;
    for (const engine::RoutineHandle& handle : _transitions) {
        count += handle.IsRunning() ? 1 : 0;
    }
    return count;
}

float TransitionPanel::CurrentClipLength() const {
    const engine::Animator* played = animator.Get();
    return played != nullptr ? played->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

engine::Routine TransitionPanel::HideWaiter(std::function<void()> blackoutCallback) {
    co_await engine::WaitSeconds{CurrentClipLength() * 0.5};
    if (blackoutCallback) {
        blackoutCallback();
    }
    if (_onFade.HasSubscribers()) {
        _onFade.Raise();
    }
    // With a clip of 2 seconds, the callback runs at 1 second and this wait ends at 2.
    co_await engine::WaitSeconds{CurrentClipLength() * 0.5};
    // Hiding earlier would end (and so drop the callback of) a transition started after this one.
    if (RunningCount() <= 1) {
        // The count includes this routine, which is still running here, so 1 means that no other
        // transition is left.
        Object().SetActive(false);
    }
}

}  // namespace game

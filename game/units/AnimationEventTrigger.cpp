#include "game/units/AnimationEventTrigger.h"

namespace game {

void AnimationEventTrigger::TriggerEvent() {
    if (_callback) {
        // A copy: the callback may replace itself.
        std::function<void()> callback = _callback;
        callback();
    }
}

void AnimationEventTrigger::OnAnimationEvent(std::string_view function, const engine::AnimationEvent&) {
    if (function == "TriggerEvent") {
        TriggerEvent();
    }
}

}  // namespace game

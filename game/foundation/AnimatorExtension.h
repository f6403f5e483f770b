#pragma once

#include <string_view>

#include "engine/anim/Animator.h"

namespace game::AnimatorExtension {

// Resets every trigger parameter of the animator's controller.
inline void ResetAllTriggers(engine::Animator& animator) {
    animator.ResetAllTriggers();
}

// Sets the trigger, first clearing every other trigger when `resetAll` (so a stale one set earlier in
// the frame cannot win the next transition).
inline void SetTrigger(engine::Animator& animator, int triggerHash, bool resetAll) {
    if (resetAll) {
        ResetAllTriggers(animator);
    }
    animator.SetTrigger(triggerHash);
}
inline void SetTrigger(engine::Animator& animator, std::string_view trigger, bool resetAll) {
    SetTrigger(animator, engine::StringToHash(trigger), resetAll);
}

}  // namespace game::AnimatorExtension

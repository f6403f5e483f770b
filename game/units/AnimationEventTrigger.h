#pragma once

#include <functional>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"

namespace game {

// Sits next to a body's animator and turns the clip event "TriggerEvent" (a throw's release frame)
// into one callback that the owner sets.
class AnimationEventTrigger : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* TypeName = "AnimationEventTrigger";

    // Replaces the callback.
    void AddCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void TriggerEvent();

    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override;

private:
    std::function<void()> _callback;
};

}  // namespace game

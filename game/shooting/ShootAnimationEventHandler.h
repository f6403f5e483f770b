#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"

namespace game {

// Sits next to the gun's animator; the shot clip's "CallShoot" event runs the pending callback once.
class ShootAnimationEventHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* TypeName = "ShootAnimationEventHandler";

    // Replaces any pending callback (an empty one clears it).
    void SetupCallback(std::function<void()> callback) { _callback = std::move(callback); }
    // Runs the pending callback, if any, and forgets it first so it runs at most once.
    void CallShoot();
    bool HasCallback() const { return static_cast<bool>(_callback); }

    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override;

private:
    std::function<void()> _callback;
};

}  // namespace game

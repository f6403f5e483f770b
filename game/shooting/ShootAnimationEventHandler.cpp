#include "game/shooting/ShootAnimationEventHandler.h"

#include <utility>

namespace game {

void ShootAnimationEventHandler::CallShoot() {
    if (!_callback) {
        return;
    }
    // Taken out before the call: the callback may set up the next one.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

void ShootAnimationEventHandler::OnAnimationEvent(std::string_view function, const engine::AnimationEvent&) {
    if (function == "CallShoot") {
        CallShoot();
    }
}

}  // namespace game

#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace game {

// Raised when an enemy's hit reaches the player; the hit feedback shakes the camera on it.
class PlayerEventsChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "PlayerEventsChannel";

    engine::Event<>& DamageTaken() { return _damageTaken; }

    void CallDamageTaken() {
        if (_damageTaken.HasSubscribers()) {
            _damageTaken.Raise();
        }
    }

private:
    engine::Signal<> _damageTaken{"PlayerEventsChannel.DamageTaken"};
};

}  // namespace game

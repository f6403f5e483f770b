#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace game {

// Raised when an enemy's hit reaches the player; the hit feedback shakes the camera on it.
class PlayerEventsChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "PlayerEventsChannel";

    engine::Event<>& DamageTaken() { return damageTaken_; }

    void CallDamageTaken() {
        if (damageTaken_.HasSubscribers()) {
            damageTaken_.Raise();
        }
    }

private:
    engine::Signal<> damageTaken_;
};

}  // namespace game

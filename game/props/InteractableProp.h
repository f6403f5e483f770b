#pragma once

#include "engine/core/Component.h"
#include "game/shooting/IDamageable.h"

namespace game {

// Scenery that stops bullets and does nothing with them.
class InteractableProp : public engine::Component, public IDamageable {
public:
    static constexpr const char* TypeName = "InteractableProp";

    int Multiplier() const override { return 1; }
    void TakeDamage(TakeDamageInfo /*info*/) override {}
};

}  // namespace game

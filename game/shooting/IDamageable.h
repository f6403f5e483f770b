#pragma once

#include "game/common/TakeDamageInfo.h"

namespace game {

// Anything a bullet can hurt: damage points on characters, explosive and falling props.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    // The factor this target applies to a bullet's damage, as others foresee it.
    virtual int Multiplier() const = 0;
    virtual void TakeDamage(TakeDamageInfo info) = 0;
};

}  // namespace game

#pragma once

#include "engine/core/Asset.h"

namespace game {

// The timing and hitting power of one gun type.
class WeaponSettings : public engine::Asset {
public:
    static constexpr const char* TypeName = "WeaponSettings";

    // Seconds from the trigger to the first bullet of a shot.
    float ChargeTime = 0.0f;
    // Cool-down after a shot before the next may start.
    float DelayBetweenShots = 1.0f;
    // Bullets per shot (a burst); the gun needs as many barrel points.
    int ShotsInRow = 1;
    float DelayBetweenShotsInRow = 0.0f;
    // What one bullet deals before a damage point multiplies it.
    float Damage = 1.0f;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game

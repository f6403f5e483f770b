#pragma once

#include "engine/core/Asset.h"

namespace game {

// Timings and push force of the last-shot replay.
class FinalBulletSettings : public engine::Asset {
public:
    static constexpr const char* TypeName = "FinalBulletSettings";

    // Impulse with which the boss's ragdoll is pushed at the hit.
    float HitPower = 10.0f;
    // Seconds of game time for the flight to the hit point (stretched by the slow motion).
    float InBulletDuration = 1.0f;
    // Seconds for the flight on through the body.
    float OutBulletDuration = 1.0f;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game

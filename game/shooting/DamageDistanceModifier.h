#pragma once

#include "engine/core/Component.h"
#include "game/foundation/FloatRange.h"

namespace game {

// Scales damage by distance: damageMultiplier.min at distance.min and nearer, .max at distance.max and
// farther, linear between.
class DamageDistanceModifier : public engine::Component {
public:
    static constexpr const char* TypeName = "DamageDistanceModifier";

    FloatRange damageMultiplier{1.0f, 1.0f};
    FloatRange distance{0.0f, 1.0f};

    void Reflect(engine::Fields& fields) override;

    float Modify(float damage, float distanceToTarget) const;
};

}  // namespace game

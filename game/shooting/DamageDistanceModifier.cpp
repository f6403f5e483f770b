#include "game/shooting/DamageDistanceModifier.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace game {

void DamageDistanceModifier::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, damageMultiplier);
    LONGSHOT_FIELD(fields, distance);
}

float DamageDistanceModifier::Modify(float damage, float distanceToTarget) const {
    const float span = distance.max - distance.min;
    // An empty distance range is a step at its value rather than a division by zero.
    const float t = span != 0.0f ? std::clamp((distanceToTarget - distance.min) / span, 0.0f, 1.0f)
                                 : (distanceToTarget >= distance.max ? 1.0f : 0.0f);
    return damage * (damageMultiplier.min + (damageMultiplier.max - damageMultiplier.min) * t);
}

}  // namespace game

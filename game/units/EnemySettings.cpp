/*
 * Exposes the tuning values by name with their ranges; health starts at 1, which rules out zero
 * health.
 */
#include "game/units/EnemySettings.h"

#include "engine/core/Fields.h"

namespace game {

void EnemySettings::Reflect(engine::Fields& fields) {
    fields("MovementSpeed", MovementSpeed, {0, 100})("AttackDistance", AttackDistance, {0, 1000})(
        "RotationSpeed", RotationSpeed, {0, 360})("Health", Health, {1, 1000000})(
        "DeathForcePower", DeathForcePower, {0, 10000});
}

}  // namespace game

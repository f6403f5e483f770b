/*
 * Exposes the tuning of an enemy kind to content with a range per value; Health starts at 1, the
 * others at 0.
 */
#include "game/units/EnemySettings.h"

#include "engine/core/Fields.h"

namespace game {

void EnemySettings::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, MovementSpeed, {0, 100});
    LONGSHOT_FIELD(fields, AttackDistance, {0, 1000});
    LONGSHOT_FIELD(fields, RotationSpeed, {0, 360});
    LONGSHOT_FIELD(fields, Health, {1, 1000000});
    LONGSHOT_FIELD(fields, DeathForcePower, {0, 10000});
}

}  // namespace game

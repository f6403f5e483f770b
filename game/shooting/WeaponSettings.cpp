/*
 * Lists the weapon's tunable values with the range declared for each; a burst counts from 1 to 64,
 * so zero bullets lies outside it.
 */
#include "game/shooting/WeaponSettings.h"

#include "engine/core/Fields.h"

namespace game {

void WeaponSettings::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, ChargeTime, {0.0, 60.0});
    LONGSHOT_FIELD(fields, DelayBetweenShots, {0.0, 60.0});
    LONGSHOT_FIELD(fields, ShotsInRow, {1.0, 64.0});
    LONGSHOT_FIELD(fields, DelayBetweenShotsInRow, {0.0, 60.0});
    LONGSHOT_FIELD(fields, Damage, {0.0, 1000.0});
}

}  // namespace game

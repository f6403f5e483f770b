/*
 * Exposes the weapon's timings, each from 0 to 60, and its shots in a row, from 1 to 64.
 */
#include "game/shooting/WeaponSettings.h"

#include "engine/core/Fields.h"

namespace game {

void WeaponSettings::Reflect(engine::Fields& fields) {
    fields("ChargeTime", ChargeTime, {0.0, 60.0})("DelayBetweenShots", DelayBetweenShots, {0.0, 60.0})(
        "ShotsInRow", ShotsInRow, {1.0, 64.0})("DelayBetweenShotsInRow", DelayBetweenShotsInRow, {0.0, 60.0});
}

}  // namespace game

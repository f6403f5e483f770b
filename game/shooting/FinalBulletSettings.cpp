/*
 * Puts the push force and both flight durations under field reflection, none of them allowed below
 * zero.
 */
#include "game/shooting/FinalBulletSettings.h"

#include "engine/core/Fields.h"

namespace game {

void FinalBulletSettings::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, HitPower, {0.0, 1e6});
    LONGSHOT_FIELD(fields, InBulletDuration, {0.0, 60.0});
    LONGSHOT_FIELD(fields, OutBulletDuration, {0.0, 60.0});
}

}  // namespace game

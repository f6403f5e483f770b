/*
 * Exposes the replay's push force and its two flight durations, each with a range that starts at
 * zero.
 */
#include "game/shooting/FinalBulletSettings.h"

#include "engine/core/Fields.h"

namespace game {

void FinalBulletSettings::Reflect(engine::Fields& fields) {
    fields("HitPower", HitPower, {0.0, 1e6})("InBulletDuration", InBulletDuration, {0.0, 60.0})(
        "OutBulletDuration", OutBulletDuration, {0.0, 60.0});
}

}  // namespace game

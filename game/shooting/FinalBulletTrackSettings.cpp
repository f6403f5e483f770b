#include "game/shooting/FinalBulletTrackSettings.h"

#include "engine/core/Fields.h"

namespace game {

void PathPointSettings::Reflect(engine::Fields& fields) {
    // Values outside 0..1 are accepted and clamped where the path is built.
    fields("distanceNormalized", distanceNormalized)("offset", offset);
}

void FinalBulletTrackSettings::Reflect(engine::Fields& fields) {
    fields("pointsSettings", pointsSettings);
}

}  // namespace game

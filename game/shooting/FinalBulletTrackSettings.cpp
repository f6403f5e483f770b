#include "game/shooting/FinalBulletTrackSettings.h"

#include "engine/core/Fields.h"

namespace game {

void PathPointSettings::Reflect(engine::Fields& fields) {
    // Values outside 0..1 are accepted and clamped where the path is built.
    LONGSHOT_FIELD(fields, distanceNormalized);
    LONGSHOT_FIELD(fields, offset);
}

void FinalBulletTrackSettings::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, pointsSettings);
    LONGSHOT_FIELD(fields, finalCameraOffset);
}

}  // namespace game

/*
 * Exposes three seat references as fields; callers fall back when one is empty.
 */
#include "game/lobby/LobbyGunPoints.h"

#include "engine/core/Fields.h"

namespace game {

void LobbyGunPoints::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, aimPoint);
    LONGSHOT_FIELD(fields, centerPoint);
    LONGSHOT_FIELD(fields, gunPoint);
}

}  // namespace game

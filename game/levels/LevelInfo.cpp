/*
 * Lists the fields of a level template for reflection: its containers, bosses, victims, cameras,
 * labels and environment overrides.
 */
#include "game/levels/LevelInfo.h"

#include "game/levels/LocationEnvironmentData.h"

namespace game {

void LevelInfo::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, EnemiesContainer);
    LONGSHOT_FIELD(fields, bossLevelData);
    LONGSHOT_FIELD(fields, victimsHolder);
    LONGSHOT_FIELD(fields, shootingCameras);
    LONGSHOT_FIELD(fields, Difficulty);
    LONGSHOT_FIELD(fields, Type);
    LONGSHOT_FIELD(fields, EnvironmentData);
}

}  // namespace game

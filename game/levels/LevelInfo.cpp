#include "game/levels/LevelInfo.h"

#include "game/levels/LocationEnvironmentData.h"

namespace game {

void LevelInfo::Reflect(engine::Fields& fields) {
    fields("EnemiesContainer", EnemiesContainer)("bossLevelData", bossLevelData)(
        "victimsHolder", victimsHolder)("shootingCameras", shootingCameras)("Difficulty", Difficulty)(
        "Type", Type)("EnvironmentData", EnvironmentData);
}

}  // namespace game

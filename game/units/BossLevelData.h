#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shooting/FinalBulletTrackSettings.h"
#include "game/units/APath.h"

namespace game {

// One boss of a level, as the level template lists it.
struct BossLevelData {
    int health = 10;
    // The root of a template carrying a BossController ("@templates/characters/Boss").
    engine::Ref<engine::SceneObject> bossTemplate;
    // Where the boss is placed (its start) and the path it paces along when it wanders.
    engine::Ref<APath> WanderingPath;
    // The path of its approach to the player; without one it heads straight for the player.
    engine::Ref<APath> PathToPlayer;
    // The last-shot camera's path shape for this level (the level loader hands it over).
    FinalBulletTrackSettings* trackSettings = nullptr;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, health, {1, 1e6});
        LONGSHOT_FIELD(fields, bossTemplate);
        LONGSHOT_FIELD(fields, WanderingPath);
        LONGSHOT_FIELD(fields, PathToPlayer);
        LONGSHOT_FIELD(fields, trackSettings);
    }
};

}  // namespace game

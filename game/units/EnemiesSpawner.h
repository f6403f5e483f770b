#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace game {

// Enemies still to come into the level; a level completes only when none are left. Nothing spawns
// through it yet, so the count keeps its designer value.
class EnemiesSpawner : public engine::Component {
public:
    static constexpr const char* TypeName = "EnemiesSpawner";

    int remainToSpawn = 0;

    void Reflect(engine::Fields& fields) override { LONGSHOT_FIELD(fields, remainToSpawn, {0, 1e6}); }
};

}  // namespace game

#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/units/BossController.h"
#include "game/units/BossLevelData.h"

namespace game {

// Creates the bosses a level lists and keeps them for the level's life.
class BossesSpawner : public engine::Component {
public:
    static constexpr const char* TypeName = "BossesSpawner";

    // Designer: the parent of created bosses and what they attack (the player).
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Transform> target;

    std::vector<engine::Ref<BossController>> bossEnemies;

    void Reflect(engine::Fields& fields) override;

    // Each entry in order: a copy at the start of its wandering path, the weak spot from level 2 on,
    // the boss data, the boss's colour by its place in the list.
    void Load(std::span<const BossLevelData> data, int level);
    // Destroys every boss.
    void Clear();

    int Count() const { return static_cast<int>(bossEnemies.size()); }
    int DeadCount() const;
    // Exactly one boss is alive.
    bool IsLastBoss() const;
    // The first boss, or null when the level has none.
    BossController* FirstBoss() const;
};

}  // namespace game

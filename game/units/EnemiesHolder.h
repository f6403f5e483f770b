#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/SingleEnemy.h"

namespace game {

// The single enemies of the level in play.
class EnemiesHolder : public engine::Component {
public:
    static constexpr const char* TypeName = "EnemiesHolder";

    void AddRange(std::span<SingleEnemy* const> enemies);
    // Every listed enemy that still exists is switched off; the list empties.
    void Clear();

    int Count() const { return static_cast<int>(enemies.size()); }
    // Null when that enemy is gone.
    SingleEnemy* operator[](int index) const;

    std::vector<engine::Ref<SingleEnemy>> enemies;
};

}  // namespace game

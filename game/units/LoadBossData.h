#pragma once

#include "engine/core/Transform.h"

namespace game {

class APath;

// What a boss is given when its level loads: whom it attacks, where it wanders and how much it takes.
struct LoadBossData {
    LoadBossData(engine::Transform* target, APath* wanderingPath, int health)
        : Target(target), WanderingPath(wanderingPath), Health(health) {}

    engine::Transform* const Target;
    APath* const WanderingPath;
    const int Health;
};

}  // namespace game

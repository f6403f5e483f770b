#pragma once

#include "game/foundation/PoolObject.h"

namespace game {

// A thrown object (an enemy's projectile): pooled, with no behaviour of its own.
class Projectile : public PoolObject {
public:
    static constexpr const char* TypeName = "Projectile";
};

}  // namespace game

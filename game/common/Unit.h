#pragma once

#include "game/foundation/PoolObject.h"

namespace game {

// Every character that takes part in a fight: the player, enemies, bosses and their assistants.
class Unit : public PoolObject {};

}  // namespace game

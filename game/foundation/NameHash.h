#pragma once

#include "engine/anim/NameHash.h"

namespace game {

// The animation system's name-to-id hash; animator parameters and material properties are looked up by it.
using engine::StringToHash;

}  // namespace game

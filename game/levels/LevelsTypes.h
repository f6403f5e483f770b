#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The level catalogue, building a level and its environment, the game result and the unlock meter.
void RegisterLevelsTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The level catalogue, the game result, the unlock meter, the wallet and tutorial gates, and the
// gun-part catalogues the meter unlocks from.
void RegisterLevelsTypes(engine::TypeRegistry& types);

}  // namespace game

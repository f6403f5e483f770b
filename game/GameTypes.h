#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Every component and asset type the game's content may name.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game

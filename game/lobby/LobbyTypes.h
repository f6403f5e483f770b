#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The gun-part catalogues' asset types.
void RegisterLobbyTypes(engine::TypeRegistry& types);

}  // namespace game

/*
 * Declares the lobby's registration call, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLobbyTypes(engine::TypeRegistry& types);

}  // namespace game

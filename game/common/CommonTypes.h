#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The shared layer's types: the gun-part catalogues, health and the event channels several subsystems
// share.
void RegisterCommonTypes(engine::TypeRegistry& types);

}  // namespace game

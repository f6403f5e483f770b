#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The shooting subsystem's component types for content.
void RegisterShootingTypes(engine::TypeRegistry& types);

}  // namespace game

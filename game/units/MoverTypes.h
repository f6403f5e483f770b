#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The movement and path helpers' component types for content.
void RegisterMoverTypes(engine::TypeRegistry& types);

}  // namespace game

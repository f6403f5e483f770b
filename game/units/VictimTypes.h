#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The victims' component types for content.
void RegisterVictimTypes(engine::TypeRegistry& types);

}  // namespace game

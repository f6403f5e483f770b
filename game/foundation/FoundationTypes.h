#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Pools, pooled effects and animations, finders.
void RegisterFoundationTypes(engine::TypeRegistry& types);

}  // namespace game

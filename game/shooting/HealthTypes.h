#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Health, damage points and the health bars that show them.
void RegisterHealthTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Health, damage points, the health bars that show them and the target dummies.
void RegisterHealthTypes(engine::TypeRegistry& types);

}  // namespace game

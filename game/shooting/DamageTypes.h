#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Damage points and the weak spot's visual.
void RegisterDamageTypes(engine::TypeRegistry& types);

}  // namespace game

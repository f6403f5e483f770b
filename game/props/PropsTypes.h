#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The explosive and interactive props of the levels.
void RegisterPropsTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The units subsystem's component and asset types for content.
void RegisterUnitsTypes(engine::TypeRegistry& types);

}  // namespace game

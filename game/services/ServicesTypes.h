#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The services' components and assets, for content.
void RegisterServicesTypes(engine::TypeRegistry& types);

}  // namespace game

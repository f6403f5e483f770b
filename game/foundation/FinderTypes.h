#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The finder assets content may name.
void RegisterFinderTypes(engine::TypeRegistry& types);

}  // namespace game

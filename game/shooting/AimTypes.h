#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Aiming, zoom, crosshairs and the developer tuning panel.
void RegisterAimTypes(engine::TypeRegistry& types);

}  // namespace game

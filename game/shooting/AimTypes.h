#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Aiming, zoom, crosshairs, target marks, world-to-screen snapping and the developer tuning panel.
void RegisterAimTypes(engine::TypeRegistry& types);

}  // namespace game

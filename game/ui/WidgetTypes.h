#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The UI widgets, panels and their holder, health bars, direction marks and world-to-screen snapping.
void RegisterWidgetTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The UI widgets, with the pooled animation and the curve path that they and the lobby's movers share.
void RegisterWidgetTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The boss, its helpers, its states and the finish zones, for content.
void RegisterBossTypes(engine::TypeRegistry& types);

}  // namespace game

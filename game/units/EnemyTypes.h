#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The single enemy's components, states and settings for content.
void RegisterEnemyTypes(engine::TypeRegistry& types);

}  // namespace game

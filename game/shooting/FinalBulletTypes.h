#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The last-shot replay's component and asset types for content.
void RegisterFinalBulletTypes(engine::TypeRegistry& types);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The gun, bullets, slow motion and hit feedbacks, for content.
void RegisterGunTypes(engine::TypeRegistry& types);

}  // namespace game

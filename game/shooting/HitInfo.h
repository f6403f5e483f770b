#pragma once

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace game {

// What the aiming ray hit when a shot was fired. A miss is the all-zero value.
struct HitInfo {
    HitInfo() = default;
    HitInfo(glm::vec3 position, glm::vec3 normal, engine::SceneObject* hitObject)
        : Position(position), Normal(normal), HitObject(hitObject) {}

    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f};
    // The collider's object; it may be gone by the time a late reader looks.
    engine::SceneObject* HitObject = nullptr;

    bool IsMiss() const { return HitObject == nullptr; }
};

}  // namespace game

#pragma once

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

// Anything a blast can hit. The blast calls Explode(zero, its damage) once per unit, then pushes
// Rigidbody() when there is one, so implementations ignore `force`.
class IExplodable {
public:
    virtual ~IExplodable() = default;
    // The body the blast pushes; may be null.
    virtual engine::Rigidbody* Rigidbody() const = 0;
    virtual void Explode(const glm::vec3& force, float damage) = 0;
};

}  // namespace game

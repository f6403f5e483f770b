#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Where two colliders touch; the normal points from the other collider towards this one.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

// A new contact as seen from one side: `collider` is the other side's collider, `rigidbody` its body
// (none when it is static). The pointers stay valid until the end of the frame.
struct Collision {
    ContactPoint contact;
    glm::vec3 relativeVelocity{0.0f};
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The collider of the side receiving the callback.
    Collider* thisCollider = nullptr;

    SceneObject* Object() const;
};

}  // namespace engine

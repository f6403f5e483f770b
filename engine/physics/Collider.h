#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class btCollisionShape;

namespace engine {

class Log;
class Physics;
class Rigidbody;
struct ColliderState;

// A shape on a scene object. It follows the object's transform; with a Rigidbody on the object or an
// ancestor it is part of that body, otherwise it is static. Disabling it takes it out of the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    // Offset of the shape in the object's local space.
    glm::vec3 center{0.0f};

    void Reflect(Fields& fields) override;

    // The body this collider belongs to, if any (valid while the collider is in the world).
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is in the physics world now.
    bool InWorld() const { return state_ != nullptr; }

    // Builds the shape at the given world scale; nullptr (with a warning) when it cannot be built.
    virtual btCollisionShape* CreateShape(const glm::vec3& scale, Log& log) = 0;
    // The values that decide the shape; a change rebuilds it at the next step.
    virtual void ShapeParameters(float out[6]) const = 0;
    // Volume at unit scale, for the body's centre of mass.
    virtual float Volume() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    ColliderState* state_ = nullptr;
    // Kept by the physics world while disabled, so enabling again costs no rebuild.
    ColliderState* parked_ = nullptr;
};

}  // namespace engine

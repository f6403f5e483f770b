#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static constexpr const char* TypeName = "BoxCollider";

    // Full edge lengths in the object's local space.
    glm::vec3 size{1.0f};

    void Reflect(Fields& fields) override;
    btCollisionShape* CreateShape(const glm::vec3& scale, Log& log) override;
    void ShapeParameters(float out[6]) const override;
    float Volume() const override { return size.x * size.y * size.z; }
};

}  // namespace engine

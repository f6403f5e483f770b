#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr const char* TypeName = "SphereCollider";

    float radius = 0.5f;

    void Reflect(Fields& fields) override;
    // A scaled sphere stays a sphere: the largest scale axis decides the radius.
    btCollisionShape* CreateShape(const glm::vec3& scale, Log& log) override;
    void ShapeParameters(float out[6]) const override;
    float Volume() const override { return 4.18879f * radius * radius * radius; }
};

}  // namespace engine

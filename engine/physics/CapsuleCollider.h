/*
 * Describes a capsule by radius, full height and local axis, from which its physics shape, change
 * parameters and volume are derived.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* TypeName = "CapsuleCollider";

    // The values index vector components directly, so they must stay 0, 1 and 2 in x, y, z order.
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius = 0.5f;
    // End to end, caps included.
    float height = 2.0f;
    Axis direction = Axis::Y;

    void Reflect(Fields& fields) override;
    btCollisionShape* CreateShape(const glm::vec3& scale, Log& log) override;
    void ShapeParameters(float out[6]) const override;
    float Volume() const override;
};

template <>
struct EnumNames<CapsuleCollider::Axis> {
    static constexpr std::pair<CapsuleCollider::Axis, const char*> values[] = {
        {CapsuleCollider::Axis::X, "X"}, {CapsuleCollider::Axis::Y, "Y"}, {CapsuleCollider::Axis::Z, "Z"}};
};

}  // namespace engine

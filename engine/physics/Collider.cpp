/*
 * Puts colliders into and out of the physics world as they are enabled and disabled, and builds
 * the Bullet shape for boxes, spheres and capsules. CreateShape bakes the world scale into the
 * dimensions but leaves out center, so each shape sits around its own origin. ShapeParameters
 * lists the unscaled values a shape depends on, so a field that affects CreateShape must appear
 * there too. Shapes are created with new and handed out raw; nothing here keeps or frees them.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

Collider::~Collider() = default;

void Collider::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, isTrigger);
    LONGSHOT_FIELD(fields, center);
}

// Null for a collider outside the world, one without a body, and one whose body is parked.
Rigidbody* Collider::AttachedRigidbody() const {
    return state_ != nullptr && state_->body != nullptr && !state_->body->parked ? state_->body->body
                                                                                 : nullptr;
}

void Collider::OnEnable() {
    // A dormant scene's colliders stay out of the world, yet OnDisable makes no such test, so
    // Unregister can be called for a collider that was never registered.
    if (!GetScene().IsDormant()) {
        GetWorld().Get<Physics>().Register(*this);
    }
}

void Collider::OnDisable() {
    if (Physics* physics = GetWorld().Find<Physics>()) {
        physics->Unregister(*this);
    }
}

void BoxCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    LONGSHOT_FIELD(fields, size);
}

btCollisionShape* BoxCollider::CreateShape(const glm::vec3& scale, Log& log) {
    // Bullet takes half extents; the absolute value lets mirrored scales through.
    const glm::vec3 half = glm::abs(size * scale) * 0.5f;
    if (!Finite(half.x) || !Finite(half.y) || !Finite(half.z)) {
        log.Warning("BoxCollider on '{}' has a size that is not a number", Object().Name());
        return nullptr;
    }
    // Bullet keeps a collision margin inside the box; a flat box still needs some thickness.
    const glm::vec3 safe = glm::max(half, glm::vec3(0.001f));
    auto* shape = new btBoxShape(ToBt(safe));
    // The margin must stay smaller than the thinnest half extent: a unit cube gets 0.04, while a
    // flat box raised to 0.001 gets 0.0005.
    shape->setMargin(std::min(0.04f, std::min(safe.x, std::min(safe.y, safe.z)) * 0.5f));
    return shape;
}

// Fills only the first three slots; the others keep what the caller put there.
void BoxCollider::ShapeParameters(float out[6]) const {
    out[0] = size.x;
    out[1] = size.y;
    out[2] = size.z;
}

void SphereCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    LONGSHOT_FIELD(fields, radius, {0.0, 1e6});
}

btCollisionShape* SphereCollider::CreateShape(const glm::vec3& scale, Log& log) {
    // A sphere cannot be stretched, so the largest axis scale is used and the result covers the
    // scaled shape.
    const float r = std::abs(radius) * std::max(scale.x, std::max(scale.y, scale.z));
    if (!Finite(r)) {
        log.Warning("SphereCollider on '{}' has a radius that is not a number", Object().Name());
        return nullptr;
    }
    return new btSphereShape(std::max(r, 0.001f));
}

void SphereCollider::ShapeParameters(float out[6]) const {
    out[0] = radius;
}

void CapsuleCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    LONGSHOT_FIELD(fields, radius, {0.0, 1e6});
    LONGSHOT_FIELD(fields, height, {0.0, 1e6});
    LONGSHOT_FIELD(fields, direction);
}

// The two caps together make one sphere. Radius 0.5 and height 2 leave a cylinder of 1, and the
// volume is about 1.31.
float CapsuleCollider::Volume() const {
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    return 3.14159265f * radius * radius * (cylinder + radius * 4.0f / 3.0f);
}

btCollisionShape* CapsuleCollider::CreateShape(const glm::vec3& scale, Log& log) {
    // The enum value serves as a vector index, so the order X, Y, Z must hold. The remainders pick
    // the other two axes: for Y (1) they are 2 and 0.
    const int axis = static_cast<int>(direction);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(0.001f, std::abs(radius) * across);
    const float h = std::abs(height) * along;
    if (!Finite(r) || !Finite(h)) {
        log.Warning("CapsuleCollider on '{}' has a size that is not a number", Object().Name());
        return nullptr;
    }
    // A capsule shorter than its diameter is a sphere.
    const float cylinder = std::max(0.0f, h - 2.0f * r);
    switch (direction) {
        case Axis::X:
            return new btCapsuleShapeX(r, cylinder);
        case Axis::Z:
            return new btCapsuleShapeZ(r, cylinder);
        case Axis::Y:
            break;
    }
    // Bullet's plain capsule stands along Y, so that case leaves the switch and ends here.
    return new btCapsuleShape(r, cylinder);
}

void CapsuleCollider::ShapeParameters(float out[6]) const {
    out[0] = radius;
    out[1] = height;
    // The direction counts as a shape value because turning the capsule needs a different Bullet
    // class.
    out[2] = static_cast<float>(direction);
}

}  // namespace engine

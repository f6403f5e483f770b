/*
 * Gives physics tests short helpers that build an object with a collider and hand back the
 * component, from which a test reaches the object. A shape is static until Body() is called on it.
 * The helpers neither step the world nor sync transforms, so a test does one of these before it
 * queries what it placed.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A world with its physics service and helpers that place simple shapes.
class PhysicsFixture : public WorldFixture {
protected:
    engine::Physics& physics() { return world.Get<engine::Physics>(); }

    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             int layer = 0) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto* box = object.AddComponent<engine::BoxCollider>();
        // Full edge lengths, not the half extents that BoxCast and OverlapBox take: a height of 1
        // centred at y = -0.5 puts the top at 0.
        box->size = size;
        return *box;
    }
    engine::SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius,
                                   int layer = 0) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto* sphere = object.AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        return *sphere;
    }
    // Puts the body on the collider's own object. For a body on a parent, build the objects by
    // hand.
    engine::Rigidbody& Body(engine::Collider& collider, bool kinematic = false) {
        auto* body = collider.Object().AddComponent<engine::Rigidbody>();
        body->isKinematic = kinematic;
        return *body;
    }
    // The usual floor: 40 x 1 x 40 with its top at y = 0.
    engine::BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
};

}  // namespace testing_support

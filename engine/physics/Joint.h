#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

struct JointState;

// Ties the Rigidbody on its object to `connectedBody` (or to the world when there is none) at `anchor`
// (local to this object). The two bodies stop colliding with each other while joined.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    // The joint's main axis in this object's local space.
    glm::vec3 axis{1.0f, 0.0f, 0.0f};

    void Reflect(Fields& fields) override;
    bool IsBuilt() const { return state_ != nullptr; }

    // Makes the constraint between the two bodies' frames (given in each body's centre-of-mass space).
    // `bodyB` is null for a joint to the world (its frame is then in world space).
    virtual btTypedConstraint* CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB,
                                                const btTransform& frameA, const btTransform& frameB) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    JointState* state_ = nullptr;
};

// A limb joint: twist about `axis`, swing about `swingAxis` and the axis normal to both. Degrees.
class CharacterJoint : public Joint {
public:
    static constexpr const char* TypeName = "CharacterJoint";

    glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    void Reflect(Fields& fields) override;
    btTypedConstraint* CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB, const btTransform& frameA,
                                        const btTransform& frameB) override;
};

// A knee or elbow: turns about `axis`, optionally between two angles in degrees.
class HingeJoint : public Joint {
public:
    static constexpr const char* TypeName = "HingeJoint";

    bool useLimits = false;
    float minAngle = -90.0f;
    float maxAngle = 90.0f;

    void Reflect(Fields& fields) override;
    btTypedConstraint* CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB, const btTransform& frameA,
                                        const btTransform& frameB) override;
};

// Welds the two bodies in their current relative pose.
class FixedJoint : public Joint {
public:
    static constexpr const char* TypeName = "FixedJoint";

    btTypedConstraint* CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB, const btTransform& frameA,
                                        const btTransform& frameB) override;
};

}  // namespace engine

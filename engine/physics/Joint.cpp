/*
 * Turns joint components into Bullet constraints and keeps them matched to the bodies they
 * connect. Enabling a joint registers it with Physics; the constraint itself comes from
 * BuildJoints, which works out a frame for each side and passes both to the joint's
 * CreateConstraint. Those frames have the main axis along X, and each subclass adapts them to its
 * kind of constraint. BuildJoints can run again and again: it leaves a constraint alone while its
 * bodies and their versions are unchanged, and otherwise removes and remakes it.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

float Radians(float degrees) {
    return degrees * 0.017453292f;
}

// Frames come with the joint axis along X; a hinge turns about Z.
btTransform HingeFrame(const btTransform& frame) {
    // The matrix columns are the new axes: X is the old Y, Y the old Z and Z the old X. This
    // cyclic shift keeps the frame right-handed.
    return frame * btTransform(btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0));
}

// Bullet's constraints take both bodies by reference, so a joint to the world uses Bullet's shared
// fixed body. It sits at the origin, which is why frame B can be given in world space.
btRigidBody& Other(btRigidBody* body) {
    return body != nullptr ? *body : btTypedConstraint::getFixedBody();
}

}  // namespace

Joint::~Joint() = default;

void Joint::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, connectedBody);
    LONGSHOT_FIELD(fields, anchor);
    LONGSHOT_FIELD(fields, axis);
}

void Joint::OnEnable() {
    // A joint in a dormant scene gets no state here; Unregister returns early for such a joint.
    if (!GetScene().IsDormant()) {
        GetWorld().Get<Physics>().Register(*this);
    }
}

void Joint::OnDisable() {
    if (Physics* physics = GetWorld().Find<Physics>()) {
        physics->Unregister(*this);
    }
}

void CharacterJoint::Reflect(Fields& fields) {
    Joint::Reflect(fields);
    LONGSHOT_FIELD(fields, swingAxis);
    LONGSHOT_FIELD(fields, lowTwistLimit, {-180.0, 180.0});
    LONGSHOT_FIELD(fields, highTwistLimit, {-180.0, 180.0});
    LONGSHOT_FIELD(fields, swing1Limit, {0.0, 180.0});
    LONGSHOT_FIELD(fields, swing2Limit, {0.0, 180.0});
}

// The returned constraint belongs to the caller; BuildJoints stores it in the joint's state.
btTypedConstraint* CharacterJoint::CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB,
                                                    const btTransform& frameA, const btTransform& frameB) {
    // Bullet's twist range is symmetric: centre it between the two limits.
    const float low = std::min(lowTwistLimit, highTwistLimit);
    const float high = std::max(lowTwistLimit, highTwistLimit);
    // With limits -20 and 70 the middle is 25 degrees and the half range passed below is 45.
    // Turning only A's frame moves the zero of the twist relative to B.
    const float middle = Radians((low + high) * 0.5f);
    btTransform turnedA = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), middle));
    // Each limit below is at least half a degree, so equal twist limits still leave a narrow
    // range.
    auto* joint = new btConeTwistConstraint(bodyA, Other(bodyB), turnedA, frameB);
    // Swing 1 is about the swing axis (frame Y), swing 2 about the third axis (frame Z).
    joint->setLimit(Radians(std::max(swing2Limit, 0.5f)), Radians(std::max(swing1Limit, 0.5f)),
                    Radians(std::max((high - low) * 0.5f, 0.5f)));
    return joint;
}

void HingeJoint::Reflect(Fields& fields) {
    Joint::Reflect(fields);
    LONGSHOT_FIELD(fields, useLimits);
    LONGSHOT_FIELD(fields, minAngle, {-180.0, 180.0});
    LONGSHOT_FIELD(fields, maxAngle, {-180.0, 180.0});
}

btTypedConstraint* HingeJoint::CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB,
                                                const btTransform& frameA, const btTransform& frameB) {
    auto* joint = new btHingeConstraint(bodyA, Other(bodyB), HingeFrame(frameA), HingeFrame(frameB));
    if (useLimits) {
        // Sorted because Bullet takes a lower limit above the upper one to mean no limit at all.
        joint->setLimit(Radians(std::min(minAngle, maxAngle)), Radians(std::max(minAngle, maxAngle)));
    }
    return joint;
}

btTypedConstraint* FixedJoint::CreateConstraint(btRigidBody& bodyA, btRigidBody* bodyB,
                                                const btTransform& frameA, const btTransform& frameB) {
    return new btFixedConstraint(bodyA, Other(bodyB), frameA, frameB);
}

// ---- building joints in the world ----

namespace {

// Expects a unit axis and returns a unit vector at right angles to it, as close to the hint as
// possible.
glm::vec3 SecondaryAxis(const Joint& joint, const glm::vec3& axis) {
    glm::vec3 hint(0.0f, 1.0f, 0.0f);
    if (const auto* character = dynamic_cast<const CharacterJoint*>(&joint)) {
        hint = character->swingAxis;
    }
    // Takes away the part of the hint along the axis: hint (0, 1, 0) with axis (0.6, 0.8, 0)
    // leaves (-0.48, 0.36, 0), which normalizes to (-0.8, 0.6, 0).
    glm::vec3 secondary = hint - axis * glm::dot(hint, axis);
    // A zero hint or one parallel to the axis leaves nothing to normalize, so a coordinate axis
    // that is not nearly parallel stands in.
    if (glm::dot(secondary, secondary) < 1e-8f) {
        const glm::vec3 other = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        secondary = glm::cross(axis, other);
    }
    return glm::normalize(secondary);
}

// Leaves scale out; BuildJoints applies it to the anchor itself.
btTransform ObjectPoseOf(const Transform& t) {
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

}  // namespace

void Physics::BuildJoints() {
    PhysicsWorld& w = *impl_;
    for (auto& j : w.joints) {
        Joint& joint = *j->joint;
        // Looked up again while the reference is empty, so a Rigidbody added after the joint is
        // still found.
        if (!j->own) {
            j->own = joint.Object().GetComponent<Rigidbody>();
        }
        Rigidbody* own = j->own.Get();
        BodyState* a = own != nullptr ? own->state_ : nullptr;
        Rigidbody* connected = joint.connectedBody.Get();
        BodyState* b = connected != nullptr ? connected->state_ : nullptr;
        // A connected body that is set but not in the world suspends the joint instead of tying it
        // to the world. It is tried again on the next call.
        if (a == nullptr || !a->inWorld || (connected != nullptr && (b == nullptr || !b->inWorld)) ||
            a == b) {
            if (j->constraint) {
                w.world.removeConstraint(j->constraint.get());
                j->constraint.reset();
            }
            if (a == nullptr && !j->warned) {
                j->warned = true;
                world_->GetLog().Warning("{} on '{}' has no Rigidbody on its object", joint.Type().name,
                                         joint.Object().Name());
            }
            continue;
        }
        if (j->constraint && j->a == a && j->b == b && j->versionA == a->version &&
            (b == nullptr || j->versionB == b->version)) {
            continue;
        }
        // The world holds a raw pointer, so the constraint leaves it before being freed.
        if (j->constraint) {
            w.world.removeConstraint(j->constraint.get());
            j->constraint.reset();
        }
        // Frame B is relative to one particular body. Unregistering that body clears j->b, so the
        // frame is also taken anew when it returns.
        if (j->b != b) {
            j->hasFrameB = false;
        }
        // The joint frame in A's object space: anchor, main axis along X.
        const glm::vec3 scale = joint.GetTransform().LossyScale();
        glm::vec3 axis = joint.axis;
        axis = glm::dot(axis, axis) > 1e-8f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
        const glm::vec3 secondary = SecondaryAxis(joint, axis);
        const glm::vec3 third = glm::cross(axis, secondary);
        // Bullet fills the matrix row by row, so each axis runs down a column.
        const btMatrix3x3 basis(axis.x, secondary.x, third.x, axis.y, secondary.y, third.y, axis.z,
                                secondary.z, third.z);
        const btTransform inA(basis, ToBt(joint.anchor * scale));
        const btTransform worldFrame = ObjectPoseOf(joint.GetTransform()) * inA;
        if (!j->hasFrameB) {
            // Fixed at the first build, so later rebuilds keep the pose the designer set up.
            j->frameB =
                b != nullptr ? ObjectPoseOf(b->body->GetTransform()).inverse() * worldFrame : worldFrame;
            j->hasFrameB = true;
        }
        btTransform frameA = inA;
        // Bullet places a body's origin at its centre of mass: an anchor at height 1 with the
        // centre at 0.25 ends up at 0.75.
        frameA.setOrigin(frameA.getOrigin() - ToBt(a->comOffset));
        btTransform frameB = j->frameB;
        if (b != nullptr) {
            frameB.setOrigin(frameB.getOrigin() - ToBt(b->comOffset));
        }
        j->constraint.reset(
            joint.CreateConstraint(*a->rigid, b != nullptr ? b->rigid.get() : nullptr, frameA, frameB));
        w.world.addConstraint(j->constraint.get(), true);
        j->a = a;
        j->b = b;
        j->versionA = a->version;
        j->versionB = b != nullptr ? b->version : 0;
    }
}

}  // namespace engine

#pragma once

// Bullet-side records of the physics module; included by its sources only.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class Joint;
struct BodyState;

// Collision object user index: what its user pointer is.
enum ObjectOwner : int { OwnedByCollider = 0, OwnedByBody = 1 };
// Collision object user index 2: how it takes part in contacts.
enum ObjectKind : int { KindStatic = 1, KindKinematic = 2, KindDynamic = 4, KindTrigger = 8 };

struct ColliderState {
    Collider* collider = nullptr;
    // Its object's transform: a component never changes objects.
    Transform* transform = nullptr;
    // Tells a kept (disabled) state whose component has since been destroyed.
    Ref<Collider> life;
    std::unique_ptr<btCollisionShape> shape;
    // Static colliders and triggers are objects of their own; solid colliders of a body are compound
    // children.
    std::unique_ptr<btCollisionObject> standalone;
    bool standaloneInWorld = false;
    BodyState* body = nullptr;
    int childIndex = -1;
    glm::mat4 syncedMatrix{0.0f};
    glm::vec3 scale{1.0f};
    // The lengths of its world matrix's axes when the scale was last read (negative: never read).
    glm::vec3 axes{-1.0f};
    float parameters[6] = {};
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    // Disabled: out of the world, shape and object kept for when it is enabled again (pooled objects).
    bool parked = false;
    std::uint32_t queryStamp = 0;
};

// Bullet asks the body for its pose through this; kinematic bodies hand it their transform's pose.
struct BodyMotion : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

struct BodyState {
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;
    Ref<Rigidbody> life;
    int id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<BodyMotion> motion;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderState*> colliders;
    std::vector<ColliderState*> nextColliders;  // scratch while the structure is rebuilt
    // Centre of mass in the object's unscaled frame, metres.
    glm::vec3 comOffset{0.0f};
    glm::mat4 syncedMatrix{0.0f};
    glm::vec3 preStepVelocity{0.0f};
    btVector3 preStepCentre{0, 0, 0};
    int depth = 0;
    std::uint32_t version = 0;
    // The settings last pushed to Bullet.
    float mass = -1.0f;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    int constraints = -1;
    int group = 0;
    int mask = 0;
    // Its colliders' layers or the collision matrix changed: the filter is read again and the body
    // re-enters the broadphase with it.
    bool refilter = true;
    bool kinematic = false;
    bool useGravity = true;
    bool continuous = false;
    bool inWorld = false;
    // Disabled and kept with its compound and colliders, so enabling it again rebuilds nothing.
    bool parked = false;
    // Not in the world since it was made or enabled again: it takes the velocity the game set meanwhile.
    // After that Bullet's velocity is the real one, even while a rebuild has it out of the world.
    bool fresh = true;
    bool rebuild = true;
    bool warnedEmpty = false;
    bool written = false;
};

struct JointState {
    Joint* joint = nullptr;
    // The body on the joint's own object, found once: a component never changes objects.
    Ref<Rigidbody> own;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* a = nullptr;
    BodyState* b = nullptr;
    std::uint32_t versionA = 0;
    std::uint32_t versionB = 0;
    // The other side's frame in its object's unscaled frame (or world), fixed at the first build.
    bool hasFrameB = false;
    btTransform frameB = btTransform::getIdentity();
    bool warned = false;
};

// Decides which pairs of objects are worth a narrow-phase test: layers must collide, the two must not be
// parts of one body, and something must move (a trigger needs a body on one side).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// One touching pair of colliders in a step, with its first contact.
struct ContactPair {
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    bool trigger = false;
    int order = 0;  // report order, so the first contact of a pair is kept
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};  // points from b towards a
    float separation = 0.0f;
    bool operator<(const ContactPair& other) const {
        if (a != other.a) {
            return a < other.a;
        }
        return b != other.b ? b < other.b : order < other.order;
    }
    bool SameKey(const ContactPair& other) const { return a == other.a && b == other.b; }
};

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    // Disabled components' states, until they are enabled again or destroyed.
    std::vector<std::unique_ptr<ColliderState>> parkedColliders;
    std::vector<std::unique_ptr<BodyState>> parkedBodies;
    std::vector<std::unique_ptr<JointState>> joints;
    // Bodies parents first, so writing a pose back never moves an already written child.
    std::vector<BodyState*> writeOrder;
    bool structureDirty = true;
    // Set while syncing for a step: the step refreshes the bounds of what is awake, so the sync leaves them
    // to it.
    bool syncingForStep = false;
    int nextBodyId = 1;
    std::uint32_t queryStamp = 0;
    // Bit b of row a: layers a and b collide.
    std::uint32_t matrix[32];

    std::vector<ContactPair> current;
    std::vector<ContactPair> previous;
    // First touches found by sweeping fast bodies this step.
    std::vector<ContactPair> swept;
    // Scratch, kept so steady play allocates nothing.
    std::vector<btTransform> poses;
    std::vector<Collider*> goneColliders;
    // Transforms seen moved by this sync, marked unmoved at its end.
    std::vector<Transform*> moved;
    std::vector<Rigidbody*> goneBodies;

    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
    struct PendingEvent {
        EventKind kind = EventKind::CollisionEnter;
        Ref<Collider> a;
        Ref<Collider> b;
        ContactPair pair;
        glm::vec3 relativeVelocity{0.0f};
    };
    std::vector<PendingEvent> events;
    // Components to call, one list per nesting level (a handler may disable a collider mid-delivery).
    std::vector<std::vector<Ref<Component>>> receivers;
    int deliveryDepth = 0;
};

// Conversions.
inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// The collider behind a hit on `object`, given the compound child (or -1).
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex);

}  // namespace engine

// Keeping Bullet's objects in step with the scene: which body owns which collider, shapes, layers, body
// settings and poses in; dynamic poses out.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

btTransform PoseOf(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

btTransform ObjectPose(const Transform& t) {
    return PoseOf(t.Position(), t.Rotation());
}

// The collider's shape pose in the world: the object's rotation at its scaled centre.
btTransform ShapePose(const Collider& c) {
    const Transform& t = c.GetTransform();
    return PoseOf(t.TransformPoint(c.center), t.Rotation());
}

// Walks from the collider's own object up through its parents and takes the nearest Rigidbody that
// has physics state. A Rigidbody without state is passed over, so the search goes on to the
// ancestors. Null means the collider stands alone as static.
BodyState* OwningBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* body = t->Object().GetComponent<Rigidbody>()) {
            if (Physics::StateOf(*body) != nullptr) {
                return Physics::StateOf(*body);
            }
        }
    }
    return nullptr;
}

// The same, without the search for a collider on the object of the body it belongs to (a bone, a rock):
// that stays its body's while the body is in play. Rebuilds run whenever a pooled rock comes or goes, so
// searching every collider's parents each time grew with the square of the crowd.
BodyState* OwnerOf(const ColliderState& c) {
    if (c.body != nullptr && !c.body->parked && c.body->transform == c.transform) {
        return c.body;
    }
    return OwningBody(*c.collider);
}

glm::vec3 AxisLengths(const glm::mat4& m) {
    return glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                     glm::length(glm::vec3(m[2])));
}

// A collider on a child object of the body moved (an animated part).
bool AnyChildMoved(const BodyState& b) {
    for (const ColliderState* c : b.colliders) {
        if (c->transform != b.transform && c->transform->HasChanged()) {
            return true;
        }
    }
    return false;
}

// Counts ancestors, so a root object has depth 0 and its child depth 1. WriteBack relies on this
// order.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
        ++depth;
    }
    return depth;
}

// Layer 3 gives 8. A layer outside 0 to 31 gives 0, which also keeps the shift within the width of
// the type.
std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}

// Takes a static or trigger collider's own object out of the world and drops it (it is made again).
void DropStandalone(PhysicsWorld& w, ColliderState& c) {
    // The world holds a plain pointer to the object, so it has to be taken out before the owning
    // pointer lets it go.
    if (c.standalone && c.standaloneInWorld) {
        w.world.removeCollisionObject(c.standalone.get());
    }
    c.standaloneInWorld = false;
    c.standalone.reset();
}

int KindOf(const BodyState* body) {
    if (body == nullptr) {
        return KindStatic;
    }
    return body->body->isKinematic ? KindKinematic : KindDynamic;
}

}  // namespace

BodyState* Physics::StateOf(const Rigidbody& body) {
    return body.state_;
}

void Physics::SyncAll() {
    PhysicsWorld& w = *impl_;
    const bool beforeStep = w.syncingForStep;
    // Destroyed components leave at once, not at the end of the frame.
    // (A destroyed component's handle is dead at once; reading it spares a visit to the component.
    // Destroyed colliders are found by the pass over all colliders below.)
    w.goneBodies.clear();
    for (auto& b : w.bodies) {
        if (b->life.Get() == nullptr) {
            w.goneBodies.push_back(b->body);
        }
    }
    for (Rigidbody* b : w.goneBodies) {
        Unregister(*b);
    }

    w.moved.clear();
    w.goneColliders.clear();
    for (auto& c : w.colliders) {
        if (c->life.Get() == nullptr) {
            w.goneColliders.push_back(c->collider);
            continue;
        }
        Collider& collider = *c->collider;
        // A transform that has not changed since the last sync keeps its scale and its owner (an owner
        // that comes or goes marks the structure for a rebuild by itself).
        Transform& t = *c->transform;
        const bool moved = t.HasChanged();
        if (moved) {
            w.moved.push_back(&t);
        }
        if (moved && t.LocalToWorld() != c->syncedMatrix) {
            // A part that only turns and moves keeps the lengths of its matrix's axes; the scale is
            // looked up through the parents only when they change.
            const glm::vec3 axes = AxisLengths(t.LocalToWorld());
            if (glm::any(glm::greaterThan(glm::abs(axes - c->axes), c->axes * 1e-5f))) {
                c->axes = axes;
                const glm::vec3 scale = glm::abs(t.LossyScale());
                if (scale != c->scale) {
                    c->scale = scale;
                    c->shapeDirty = true;
                }
            }
            if (OwnerOf(*c) != c->body) {
                w.structureDirty = true;
            }
        }
        float parameters[6] = {};
        collider.ShapeParameters(parameters);
        if (std::memcmp(parameters, c->parameters, sizeof(parameters)) != 0) {
            std::memcpy(c->parameters, parameters, sizeof(parameters));
            c->shapeDirty = true;
        }
        if (c->shapeDirty || collider.isTrigger != c->trigger) {
            w.structureDirty = true;
        }
        const int layer = collider.Object().Layer();
        if (layer != c->layer) {
            c->layer = layer;
            if (c->standalone) {
                DropStandalone(w, *c);  // re-entered with its new filter below
                w.structureDirty = true;
            } else if (c->body != nullptr) {
                c->body->refilter = true;
            }
        }
        // A static collider or trigger takes its pose here; one the rebuild below makes or brings back
        // is placed by it.
        if (moved && c->standalone && c->standaloneInWorld && t.LocalToWorld() != c->syncedMatrix) {
            c->syncedMatrix = t.LocalToWorld();
            c->standalone->setWorldTransform(ShapePose(collider));
            if (!beforeStep || !c->standalone->isActive()) {
                w.world.updateSingleAabb(c->standalone.get());
            }
        }
    }
    for (Collider* c : w.goneColliders) {
        Unregister(*c);
    }
    PurgeParked();
    if (w.structureDirty) {
        RebuildStructure();
    }
    for (auto& b : w.bodies) {
        ApplyBodySettings(*b);
        if (b->transform->HasChanged()) {
            w.moved.push_back(b->transform);
        }
        SyncBodyPose(*b);
    }
    BuildJoints();
    // Everything is synced: a transform reads as changed again only when it moves. Its matrix is
    // computed before the mark is cleared, so its children are marked by the next move too.
    for (Transform* t : w.moved) {
        t->LocalToWorld();
        t->SetHasChanged(false);
    }
}

void Physics::RebuildStructure() {
    PhysicsWorld& w = *impl_;
    w.structureDirty = false;
    Log& log = world_->GetLog();
    for (auto& b : w.bodies) {
        b->nextColliders.clear();
    }
    for (auto& c : w.colliders) {
        Collider& collider = *c->collider;
        BodyState* owner = OwnerOf(*c);
        if (c->shapeDirty) {
            c->shapeDirty = false;
            DropStandalone(w, *c);
            if (c->body != nullptr) {
                c->body->rebuild = true;
            }
            c->scale = glm::abs(collider.GetTransform().LossyScale());
            collider.ShapeParameters(c->parameters);
            c->shape.reset(collider.CreateShape(c->scale, log));
            if (c->shape) {
                c->shape->setUserPointer(c.get());
            }
        }
        if (collider.isTrigger != c->trigger || owner != c->body) {
            c->trigger = collider.isTrigger;
            if (c->body != nullptr) {
                c->body->rebuild = true;
            }
            DropStandalone(w, *c);
        }
        c->body = owner;
        c->layer = collider.Object().Layer();
        if (!c->shape) {
            continue;
        }
        if (owner != nullptr && !c->trigger) {
            owner->nextColliders.push_back(c.get());
            continue;
        }
        c->childIndex = -1;
        if (c->standalone) {
            if (!c->standaloneInWorld) {
                // Enabled again: back in with its object, at its pose now.
                c->standalone->setWorldTransform(ShapePose(collider));
                c->syncedMatrix = collider.GetTransform().LocalToWorld();
                w.world.addCollisionObject(c->standalone.get(), static_cast<int>(LayerBit(c->layer)),
                                           static_cast<int>(w.matrix[c->layer & 31]));
                c->standaloneInWorld = true;
            }
            continue;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c->shape.get());
        object->setUserPointer(c.get());
        object->setUserIndex(OwnedByCollider);
        object->setUserIndex3(owner != nullptr ? owner->id : 0);
        int flags = 0;
        int kind = KindOf(owner);
        if (c->trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            kind |= KindTrigger;
        }
        if (owner == nullptr) {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        } else {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        object->setCollisionFlags(flags);
        object->setUserIndex2(kind);
        // Static things never need their bounds refreshed by the step; moving them refreshes them.
        object->forceActivationState(owner == nullptr ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        object->setWorldTransform(ShapePose(collider));
        c->syncedMatrix = collider.GetTransform().LocalToWorld();
        w.world.addCollisionObject(object.get(), static_cast<int>(LayerBit(c->layer)),
                                   static_cast<int>(w.matrix[c->layer & 31]));
        c->standalone = std::move(object);
        c->standaloneInWorld = true;
    }
    for (auto& b : w.bodies) {
        if (b->rebuild || b->nextColliders != b->colliders) {
            RebuildBody(*b);
        }
    }
    w.writeOrder.clear();
    for (auto& b : w.bodies) {
        b->depth = Depth(b->body->GetTransform());
        w.writeOrder.push_back(b.get());
    }
    // Parents write back before their children. Ties go by id: a stable sort would take a temporary
    // buffer from the heap on every rebuild, and a pooled bullet coming back triggers one.
    std::sort(w.writeOrder.begin(), w.writeOrder.end(), [](const BodyState* x, const BodyState* y) {
        return x->depth != y->depth ? x->depth < y->depth : x->id < y->id;
    });
}

namespace {

// A body that only carries triggers is one that senses zones as it moves; it touches nothing on purpose.
bool HasTrigger(const PhysicsWorld& w, const BodyState& b) {
    // Goes through every collider, but RebuildBody asks only for a body with no solid colliders
    // that has not been warned about yet.
    for (const auto& c : w.colliders) {
        if (c->trigger && c->body == &b) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Physics::RebuildBody(BodyState& b) {
    PhysicsWorld& w = *impl_;
    Rigidbody& body = *b.body;
    if (b.inWorld) {
        w.world.removeRigidBody(b.rigid.get());
        b.inWorld = false;
    }
    b.rebuild = false;
    b.colliders = b.nextColliders;
    const Transform& bt = body.GetTransform();
    const glm::quat inverseRotation = glm::inverse(bt.Rotation());
    const glm::vec3 origin = bt.Position();
    std::vector<btTransform>& poses = w.poses;
    poses.clear();
    glm::vec3 weighted{0.0f};
    float totalVolume = 0.0f;
    for (ColliderState* c : b.colliders) {
        const Transform& ct = c->collider->GetTransform();
        const glm::vec3 local = inverseRotation * (ct.TransformPoint(c->collider->center) - origin);
        poses.push_back(PoseOf(local, inverseRotation * ct.Rotation()));
        const float volume = c->collider->Volume() * c->scale.x * c->scale.y * c->scale.z;
        weighted += local * volume;
        totalVolume += volume;
        c->syncedMatrix = ct.LocalToWorld();
    }
    if (!body.automaticCenterOfMass_) {
        b.comOffset = body.centerOfMass_ * glm::abs(bt.LossyScale());
    } else if (totalVolume > 0.0f) {
        b.comOffset = weighted / totalVolume;
    } else {
        b.comOffset = glm::vec3(0.0f);
    }
    // The compound is reused: a pooled body that is rebuilt allocates nothing.
    ClearCompound(b);
    for (size_t i = 0; i < b.colliders.size(); ++i) {
        btTransform child = poses[i];
        child.setOrigin(child.getOrigin() - ToBt(b.comOffset));
        b.compound->addChildShape(child, b.colliders[i]->shape.get());
        b.colliders[i]->childIndex = static_cast<int>(i);
    }
    b.rigid->setCollisionShape(b.compound.get());
    if (b.colliders.empty() && !b.warnedEmpty && !HasTrigger(w, b)) {
        b.warnedEmpty = true;
        world_->GetLog().Warning("Rigidbody on '{}' has no collider: it touches nothing",
                                 body.Object().Name());
    }
    ++b.version;
    b.mass = -1.0f;  // mass properties follow the new shape
    b.refilter = true;
    b.syncedMatrix = glm::mat4(0.0f);
    UpdateContinuous(b);
}

void Physics::UpdateContinuous(BodyState& b) {
    Rigidbody& body = *b.body;
    b.continuous = body.continuousCollision;
    // The sweep stands in for the body with the largest sphere about its centre of mass inside its bounds;
    // moving less than half of that in a step cannot carry it through anything.
    btScalar radius = 0;
    if (b.continuous && b.compound->getNumChildShapes() > 0) {
        b.compound->recalculateLocalAabb();
        btVector3 low;
        btVector3 high;
        b.compound->getAabb(btTransform::getIdentity(), low, high);
        // Bounds from (-1, -0.5, -2) to (1, 0.5, 2) give a radius of 0.5 and a motion threshold of
        // 0.25. If the centre of mass lies outside the bounds the minimum is negative, and the
        // clamp below lifts it to 0.001.
        radius = std::min({-low.x(), -low.y(), -low.z(), high.x(), high.y(), high.z()});
        radius = std::max(radius, btScalar(0.001));
    }
    // A radius of 0, for a body that is not continuous or has no shapes, also makes the threshold
    // 0, which turns Bullet's swept test off.
    b.rigid->setCcdSweptSphereRadius(radius);
    b.rigid->setCcdMotionThreshold(radius * 0.5f);
}

void Physics::ApplyBodySettings(BodyState& b) {
    PhysicsWorld& w = *impl_;
    Rigidbody& body = *b.body;
    btRigidBody& rigid = *b.rigid;
    const bool firstEntry = !b.inWorld;
    bool reenter = firstEntry;
    const float mass = std::max(body.mass, 1e-6f);
    if (body.isKinematic != b.kinematic || mass != b.mass) {
        reenter = true;
        b.kinematic = body.isKinematic;
        b.mass = mass;
        if (b.kinematic) {
            rigid.setMassProps(0.0f, btVector3(0, 0, 0));
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(mass, mass, mass);
            if (b.compound->getNumChildShapes() > 0) {
                b.compound->calculateLocalInertia(mass, inertia);
            } else {
                inertia *= 0.4f;
            }
            rigid.setMassProps(mass, inertia);
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.activate(true);
        }
        rigid.updateInertiaTensor();
        rigid.setUserIndex2(b.kinematic ? KindKinematic : KindDynamic);
        // Triggers riding on the body take its kind.
        for (auto& c : w.colliders) {
            if (c->body == &b && c->standalone) {
                c->standalone->setUserIndex2(KindOf(&b) | (c->trigger ? KindTrigger : 0));
                c->layer = -1;
                w.structureDirty = true;
            }
        }
    }
    // The filter follows the colliders' layers, whose changes the sync marks; a body without colliders
    // takes its own object's layer, which is read every time.
    if (b.refilter || b.colliders.empty()) {
        std::uint32_t group = 0;
        std::uint32_t mask = 0;
        for (ColliderState* c : b.colliders) {
            group |= LayerBit(c->layer);
            mask |= w.matrix[c->layer & 31];
        }
        if (b.colliders.empty()) {
            const int layer = body.Object().Layer();
            group = LayerBit(layer);
            mask = w.matrix[layer & 31];
        }
        if (b.refilter || static_cast<int>(group) != b.group || static_cast<int>(mask) != b.mask) {
            b.group = static_cast<int>(group);
            b.mask = static_cast<int>(mask);
            reenter = true;
        }
        b.refilter = false;
    }
    if (reenter) {
        if (b.inWorld) {
            w.world.removeRigidBody(b.rigid.get());
        }
        w.world.addRigidBody(b.rigid.get(), b.group, b.mask);
        b.inWorld = true;
        b.useGravity = !body.useGravity;  // gravity is set again below
        if (b.fresh && !b.kinematic) {
            rigid.setLinearVelocity(ToBt(body.pendingVelocity_));
            rigid.setAngularVelocity(ToBt(body.pendingAngularVelocity_));
            rigid.activate(true);  // a body enabled again may have gone to sleep in its last life
        }
        b.fresh = false;
    }
    if (body.useGravity != b.useGravity) {
        b.useGravity = body.useGravity;
        if (b.useGravity) {
            rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(ToBt(gravity_));
        } else {
            rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(btVector3(0, 0, 0));
        }
    }
    if (body.drag != b.drag || body.angularDrag != b.angularDrag) {
        b.drag = body.drag;
        b.angularDrag = body.angularDrag;
        // Per-second decay e^-drag, whatever the step length.
        rigid.setDamping(1.0f - std::exp(-std::max(0.0f, body.drag)),
                         1.0f - std::exp(-std::max(0.0f, body.angularDrag)));
    }
    if (body.constraints != b.constraints) {
        b.constraints = body.constraints;
        const int f = body.constraints;
        rigid.setLinearFactor(btVector3((f & FreezePositionX) ? 0 : 1, (f & FreezePositionY) ? 0 : 1,
                                        (f & FreezePositionZ) ? 0 : 1));
        rigid.setAngularFactor(btVector3((f & FreezeRotationX) ? 0 : 1, (f & FreezeRotationY) ? 0 : 1,
                                         (f & FreezeRotationZ) ? 0 : 1));
    }
    if (body.continuousCollision != b.continuous) {
        UpdateContinuous(b);
    }
}

// Brings one body up to date between syncs. When the structure is dirty the body's colliders may
// be out of date, so the full sync runs instead.
void Physics::Refresh(Rigidbody& body) {
    if (body.state_ == nullptr) {
        return;
    }
    if (impl_->structureDirty) {
        SyncAll();
    } else {
        ApplyBodySettings(*body.state_);
    }
}

void Physics::SyncBodyPose(BodyState& b) {
    const bool beforeStep = impl_->syncingForStep;
    Transform& t = *b.transform;
    // Unmoved since the last sync and not waiting to be placed (a zero matrix): nothing to bring in.
    const bool placing = b.syncedMatrix[3][3] == 0.0f;
    if (!placing && !t.HasChanged() && !AnyChildMoved(b)) {
        return;
    }
    const glm::mat4& matrix = t.LocalToWorld();
    if (matrix != b.syncedMatrix) {
        // Placed for the first time (new, rebuilt or enabled again): a kinematic body must not read the
        // jump from where it was as a velocity.
        const bool placed = b.syncedMatrix == glm::mat4(0.0f);
        b.syncedMatrix = matrix;
        btTransform pose = ObjectPose(t);
        pose.setOrigin(pose(ToBt(b.comOffset)));
        b.motion->pose = pose;
        b.rigid->setWorldTransform(pose);
        if (!b.kinematic || placed) {
            b.rigid->setInterpolationWorldTransform(pose);
        }
        if (!b.kinematic) {
            b.rigid->activate(true);
        }
        if (b.inWorld && (!beforeStep || !b.rigid->isActive())) {
            impl_->world.updateSingleAabb(b.rigid.get());
        }
    }
    // Colliders on child objects may move against the body (animated parts).
    bool changed = false;
    for (ColliderState* c : b.colliders) {
        const Transform& ct = *c->transform;
        if (&ct == &t) {
            c->syncedMatrix = matrix;
            continue;
        }
        if (!ct.HasChanged() || ct.LocalToWorld() == c->syncedMatrix) {
            continue;
        }
        c->syncedMatrix = ct.LocalToWorld();
        const glm::quat inverseRotation = glm::inverse(t.Rotation());
        const glm::vec3 local = inverseRotation * (ct.TransformPoint(c->collider->center) - t.Position());
        btTransform child = PoseOf(local - b.comOffset, inverseRotation * ct.Rotation());
        b.compound->updateChildTransform(c->childIndex, child, false);
        changed = true;
    }
    if (changed) {
        b.compound->recalculateLocalAabb();
        if (b.inWorld && (!beforeStep || !b.rigid->isActive())) {
            impl_->world.updateSingleAabb(b.rigid.get());
        }
    }
}

void Physics::WriteBack() {
    for (BodyState* b : impl_->writeOrder) {
        b->written = false;
        if (b->kinematic || !b->inWorld || !b->rigid->isActive()) {
            continue;
        }
        const btTransform& pose = b->rigid->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        const glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * b->comOffset;
        b->transform->SetPositionAndRotation(position, rotation);
        b->written = true;
    }
    // Record what was written so the next step does not read it as a teleport.
    for (BodyState* b : impl_->writeOrder) {
        if (!b->written) {
            continue;
        }
        b->syncedMatrix = b->transform->LocalToWorld();
        for (ColliderState* c : b->colliders) {
            c->syncedMatrix = c->transform->LocalToWorld();
        }
    }
}

}  // namespace engine

/*
 * Runs the Bullet world behind colliders, rigidbodies and joints: it keeps a state for each,
 * filters pairs by layer and kind, and advances the simulation in the world's physics phase.
 * Registering and unregistering edit the state lists and mostly just raise structureDirty;
 * SyncAll, reached through Prepare, SyncTransforms and Simulate, brings Bullet in line afterwards.
 * Disabled colliders and bodies are parked so their Bullet objects can be reused, and PurgeParked
 * frees those whose component is gone. Bullet holds raw pointers, so objects leave its world
 * before they are freed.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

SceneObject* RaycastHit::Object() const {
    return collider != nullptr ? &collider->Object() : nullptr;
}
SceneObject* Collision::Object() const {
    return collider != nullptr ? &collider->Object() : nullptr;
}

PhysicsWorld::PhysicsWorld() {
    // One row of 32 bits per layer, all set: every layer collides with every other until told
    // otherwise.
    std::fill(std::begin(matrix), std::end(matrix), ~0u);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bounds of every object are refreshed each step (Bullet's default). Without it resting things leave
    // the broadphase's moving tree, pairs come in another order, and on the heaviest level two settled
    // heaps of dead victims kept trembling awake instead of falling asleep.
    // Room for a busy level's touching pairs and their events, so the first hits of play do not grow them.
    constexpr size_t ContactRoom = 512;
    current.reserve(ContactRoom);
    previous.reserve(ContactRoom);
    swept.reserve(ContactRoom);
    events.reserve(ContactRoom);
}

// Empties the world while its objects still exist. Constraints go first because they refer to the
// bodies.
PhysicsWorld::~PhysicsWorld() {
    for (auto& joint : joints) {
        if (joint->constraint) {
            world.removeConstraint(joint->constraint.get());
        }
    }
    for (auto& body : bodies) {
        if (body->inWorld) {
            world.removeRigidBody(body->rigid.get());
        }
    }
    for (auto& collider : colliders) {
        if (collider->standalone && collider->standaloneInWorld) {
            world.removeCollisionObject(collider->standalone.get());
        }
    }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Installing a callback replaces Bullet's own mask test, so it is repeated here. Both sides
    // must accept each other; one refusal is enough to drop the pair.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    // Index 3 carries the body id set in Register. Zero means no body, so two objects with zero
    // are not taken for parts of one.
    if (a->getUserIndex3() != 0 && a->getUserIndex3() == b->getUserIndex3()) {
        return false;  // parts of one body
    }
    const int kindA = a->getUserIndex2();
    const int kindB = b->getUserIndex2();
    // Kinds are bit flags, so OR-ing them asks about either side at once. A trigger needs a
    // kinematic or dynamic partner or nature; a trigger and a plain static shape make no pair.
    if (((kindA | kindB) & KindTrigger) != 0) {
        return ((kindA | kindB) & (KindKinematic | KindDynamic)) != 0;
    }
    // Solid pairs need at least one dynamic side, so kinematic against static or kinematic is
    // dropped.
    return ((kindA | kindB) & KindDynamic) != 0;
}

// Finds the collider behind a Bullet object, or null when there is none. For a body, the child
// index picks the collider, which relies on body->colliders keeping the order of the compound's
// children.
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object == nullptr || object->getUserPointer() == nullptr) {
        return nullptr;
    }
    // The user index tells which type the user pointer holds, so it must be checked before either
    // cast.
    if (object->getUserIndex() == OwnedByCollider) {
        return static_cast<ColliderState*>(object->getUserPointer());
    }
    auto* body = static_cast<BodyState*>(object->getUserPointer());
    if (body->colliders.empty()) {
        return nullptr;
    }
    // An index that names no child, such as -1, falls back to the first collider.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->colliders.size())) {
        childIndex = 0;
    }
    return body->colliders[static_cast<size_t>(childIndex)];
}

Physics::Physics(World& world) : world_(&world), impl_(std::make_unique<PhysicsWorld>()) {
    impl_->world.setGravity(ToBt(gravity_));
    stepConnection_ = world.Phase(FramePhase::PhysicsStep).Connect([this] {
        Simulate(world_->GetTime().FixedDeltaTime());
    });
    // Content may already be loaded, so its layer rules apply before the first step.
    CheckSettings();
}

Physics::~Physics() = default;

void Physics::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(ToBt(gravity));
    for (auto& body : impl_->bodies) {
        if (body->rigid && body->inWorld) {
            body->rigid->activate(true);
        }
    }
}

void Physics::CheckSettings() {
    const auto* content = world_->Find<ContentDatabase>();
    const ProjectSettings* settings = content != nullptr ? &content->Settings() : nullptr;
    // Compared by address, so each settings object is applied once and later IgnoreLayerCollision
    // calls by the game last until a different object appears.
    if (settings != nullptr && settings != appliedSettings_) {
        ApplySettings(*settings);
    }
}

void Physics::ApplySettings(const ProjectSettings& settings) {
    appliedSettings_ = &settings;
    // Start again from everything colliding, or pairs ignored under the previous settings would
    // stay ignored.
    std::fill(std::begin(impl_->matrix), std::end(impl_->matrix), ~0u);
    for (const auto& pair : settings.ignoredCollisions) {
        const int a = settings.LayerIndex(pair.size() > 0 ? pair[0] : std::string());
        const int b = settings.LayerIndex(pair.size() > 1 ? pair[1] : std::string());
        // Layers are bits of a 32-bit mask, so only 0 to 31 can be stored. One bad pair is skipped
        // and the rest still apply.
        if (a < 0 || b < 0 || a >= 32 || b >= 32) {
            world_->GetLog().Warning("Physics: ignored collision names an unknown layer");
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
}

const ProjectSettings* Physics::CurrentSettings() const {
    // Content loaded after the service was made counts at once, not only from the next step.
    if (const auto* content = world_->Find<ContentDatabase>()) {
        return &content->Settings();
    }
    return appliedSettings_;
}

int Physics::NameToLayer(std::string_view name) const {
    if (const ProjectSettings* settings = CurrentSettings()) {
        return settings->LayerIndex(name);
    }
    // Without content, the layer list of default-built settings answers.
    return ProjectSettings().LayerIndex(name);
}

// Returns the layer, or -1 after a warning with the mask left unchanged. The mask builders ignore
// the result, so an unknown name simply adds nothing.
int Physics::AddLayerBit(std::uint32_t& mask, std::string_view name) const {
    const int layer = NameToLayer(name);
    if (layer < 0 || layer >= 32) {
        world_->GetLog().Warning("Physics: no layer named '{}'", name);
        return -1;
    }
    mask |= 1u << static_cast<unsigned>(layer);
    return layer;
}

int Physics::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        AddLayerBit(mask, name);
    }
    // Layers 0 and 3 give 1 + 8 = 9. Layer 31 uses the sign bit, so a valid mask can be negative.
    return static_cast<int>(mask);
}

int Physics::MaskOf(const LayerMask& layers) const {
    // This flag wins over any names in the list.
    if (layers.everything) {
        return AllLayers;
    }
    std::uint32_t mask = 0;
    for (const std::string& name : layers.names) {
        AddLayerBit(mask, name);
    }
    return static_cast<int>(mask);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= 32 || layerB >= 32) {
        world_->GetLog().Warning("Physics: layer index out of range ({}, {})", layerA, layerB);
        return;
    }
    // The matrix is kept symmetric by changing both rows: ignoring layers 2 and 5 clears bit 5 in
    // row 2 and bit 2 in row 5. PairFilter tests both directions, and GetIgnoreLayerCollision can
    // then read just one row.
    const std::uint32_t bitA = 1u << static_cast<unsigned>(layerA);
    const std::uint32_t bitB = 1u << static_cast<unsigned>(layerB);
    auto& m = impl_->matrix;
    if (ignore) {
        m[layerA] &= ~bitB;
        m[layerB] &= ~bitA;
    } else {
        m[layerA] |= bitB;
        m[layerB] |= bitA;
    }
    // Filters are read when objects enter the broadphase: re-enter everything.
    for (auto& body : impl_->bodies) {
        body->refilter = true;
    }
    for (auto& body : impl_->parkedBodies) {
        body->refilter = true;
    }
    for (auto& collider : impl_->colliders) {
        // -1 lies outside the valid layers 0 to 31, so the remembered layer matches no real one.
        collider->layer = -1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // Layers out of range are reported as not ignored.
    if (layerA < 0 || layerB < 0 || layerA >= 32 || layerB >= 32) {
        return false;
    }
    return (impl_->matrix[layerA] & (1u << static_cast<unsigned>(layerB))) == 0;
}

namespace {

// Moves a state between the live and the kept lists; both keep their capacity, so this allocates nothing
// once they have grown.
template <class State>
State* MoveState(std::vector<std::unique_ptr<State>>& from, std::vector<std::unique_ptr<State>>& to,
                 const State* state) {
    // Only the unique_ptr moves, not the state, so raw pointers to it held by components, bodies
    // and Bullet stay valid. Returns null when the state is not in the source list.
    auto it = std::find_if(from.begin(), from.end(), [state](const auto& s) { return s.get() == state; });
    if (it == from.end()) {
        return nullptr;
    }
    to.push_back(std::move(*it));
    from.erase(it);
    return to.back().get();
}

template <class State>
bool Contains(const std::vector<State*>& list, const State* state) {
    return std::find(list.begin(), list.end(), state) != list.end();
}

}  // namespace

void Physics::Register(Collider& collider) {
    if (collider.state_ != nullptr) {
        return;
    }
    PhysicsWorld& w = *impl_;
    w.structureDirty = true;
    if (ColliderState* kept = collider.parked_) {
        collider.parked_ = nullptr;
        // If the kept state is no longer in the parked list, control falls through and a new one
        // is made.
        if (ColliderState* state = MoveState(w.parkedColliders, w.colliders, kept)) {
            state->parked = false;
            state->syncedMatrix = glm::mat4(0.0f);  // it may have moved while disabled
            // Its object's moves while it was away may have been synced for another collider there.
            if (glm::abs(state->transform->LossyScale()) != state->scale) {
                state->shapeDirty = true;
            }
            collider.state_ = state;
            return;
        }
    }
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->transform = &collider.GetTransform();
    // Unlike the raw pointer above, this reference can tell that the component was destroyed;
    // PurgeParked relies on it.
    state->life = &collider;
    collider.state_ = state.get();
    w.colliders.push_back(std::move(state));
}

void Physics::Unregister(Collider& collider) {
    ColliderState* state = collider.state_;
    if (state == nullptr) {
        return;
    }
    PhysicsWorld& w = *impl_;
    // Done first, while the collider still has its state and its Bullet objects are untouched.
    DeliverExitsOf(collider);
    if (state->standalone && state->standaloneInWorld) {
        w.world.removeCollisionObject(state->standalone.get());
        state->standaloneInWorld = false;
    }
    BodyState* body = state->body;
    if (body != nullptr && !body->parked && body->inWorld && Contains(body->colliders, state)) {
        // The body still carries this shape: it stays out of the world until it is rebuilt without it
        // (or the collider comes back first).
        w.world.removeRigidBody(body->rigid.get());
        body->inWorld = false;
    }
    collider.state_ = nullptr;
    // The state stays alive with its shape, and this pointer lets Register find it again.
    collider.parked_ = state;
    state->parked = true;
    MoveState(w.colliders, w.parkedColliders, state);
    w.structureDirty = true;
}

void Physics::Register(Rigidbody& body) {
    if (body.state_ != nullptr) {
        return;
    }
    PhysicsWorld& w = *impl_;
    w.structureDirty = true;
    if (BodyState* kept = body.parked_) {
        body.parked_ = nullptr;
        if (BodyState* state = MoveState(w.parkedBodies, w.bodies, kept)) {
            state->parked = false;
            // Marks the velocities as still pending on the component. Unregister checks this so it
            // does not overwrite them with values from a body that has not taken them up.
            state->fresh = true;
            state->syncedMatrix = glm::mat4(0.0f);
            body.state_ = state;
            return;
        }
    }
    auto state = std::make_unique<BodyState>();
    state->body = &body;
    state->transform = &body.GetTransform();
    state->life = &body;
    state->id = impl_->nextBodyId++;
    state->compound = std::make_unique<btCompoundShape>();
    state->motion = std::make_unique<BodyMotion>();
    // Bullet keeps plain pointers to the motion state and the compound. Both belong to the same
    // BodyState as the rigid body, and their addresses do not change when the state moves between
    // lists.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, state->motion.get(), state->compound.get());
    state->rigid = std::make_unique<btRigidBody>(info);
    // The pointer and first index lead ColliderOf back to this state; index 3 holds the id that
    // PairFilter compares.
    state->rigid->setUserPointer(state.get());
    state->rigid->setUserIndex(OwnedByBody);
    state->rigid->setUserIndex3(state->id);
    body.state_ = state.get();
    w.bodies.push_back(std::move(state));
}

void Physics::Unregister(Rigidbody& body) {
    BodyState* state = body.state_;
    if (state == nullptr) {
        return;
    }
    PhysicsWorld& w = *impl_;
    // Keep what the game set, so enabling it again resumes the motion (a body that never got into the
    // world still has it pending).
    if (!state->fresh) {
        body.pendingVelocity_ = ToGlm(state->rigid->getLinearVelocity());
        body.pendingAngularVelocity_ = ToGlm(state->rigid->getAngularVelocity());
    }
    // Constraints are removed before the body they refer to. The joints stay registered with the
    // cleared ends, so BuildJoints makes them again once the body is back.
    for (auto& joint : w.joints) {
        if ((joint->a == state || joint->b == state) && joint->constraint) {
            w.world.removeConstraint(joint->constraint.get());
            joint->constraint.reset();
        }
        if (joint->a == state) {
            joint->a = nullptr;
        }
        if (joint->b == state) {
            joint->b = nullptr;
        }
    }
    if (state->inWorld) {
        w.world.removeRigidBody(state->rigid.get());
        state->inWorld = false;
    }
    // Forces gathered before the body was disabled must not act when it returns.
    state->rigid->clearForces();
    // Colliders keep pointing at it: when both come back together, nothing needs rebuilding. Colliders
    // that stay enabled become static at the next sync.
    body.state_ = nullptr;
    body.parked_ = state;
    state->parked = true;
    MoveState(w.bodies, w.parkedBodies, state);
    w.structureDirty = true;
}

void Physics::ClearCompound(BodyState& body) {
    btCompoundShape& compound = *body.compound;
    // Taking the last child each time avoids the reordering Bullet does when a child is removed
    // from the middle. The compound does not own its children, so their shapes survive.
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    // Removing by index leaves the bounds as they were; the next children grow them from nothing.
    compound.recalculateLocalAabb();
}

// Must run before a collider's state or shape is freed. It visits live and parked bodies alike,
// since a disabled body keeps its compound and collider list.
void Physics::ForgetCollider(ColliderState& collider) {
    PhysicsWorld& w = *impl_;
    auto forget = [&](BodyState& body) {
        if (!Contains(body.colliders, &collider)) {
            return;
        }
        // Its shape is about to go: nothing may point at it, even in a disabled body.
        if (body.inWorld) {
            w.world.removeRigidBody(body.rigid.get());
            body.inWorld = false;
        }
        // All children go, not just this one, so the compound and collider list cannot disagree on
        // indices; the rebuild flag asks for it to be filled again.
        ClearCompound(body);
        std::erase(body.colliders, &collider);
        body.rebuild = true;
    };
    for (auto& body : w.bodies) {
        forget(*body);
    }
    for (auto& body : w.parkedBodies) {
        forget(*body);
    }
    if (collider.standalone && collider.standaloneInWorld) {
        w.world.removeCollisionObject(collider.standalone.get());
        collider.standaloneInWorld = false;
    }
    w.structureDirty = true;
}

void Physics::PurgeParked() {
    PhysicsWorld& w = *impl_;
    // Destroyed while disabled: nobody comes back for these.
    for (size_t i = 0; i < w.parkedColliders.size();) {
        ColliderState& c = *w.parkedColliders[i];
        if (c.life.Get() != nullptr) {
            ++i;
            continue;
        }
        ForgetCollider(c);
        w.parkedColliders.erase(w.parkedColliders.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < w.parkedBodies.size();) {
        BodyState* b = w.parkedBodies[i].get();
        if (b->life.Get() != nullptr) {
            ++i;
            continue;
        }
        // Enabled colliders can still point at a body that was disabled and then destroyed, so
        // both lists are cleared before the state is freed.
        for (auto* list : {&w.colliders, &w.parkedColliders}) {
            for (auto& c : *list) {
                if (c->body == b) {
                    c->body = nullptr;
                    c->childIndex = -1;
                    w.structureDirty = true;
                }
            }
        }
        // Joints need no visit here: Unregister cleared their pointers when the body was parked.
        w.parkedBodies.erase(w.parkedBodies.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Physics::Register(Joint& joint) {
    if (joint.state_ != nullptr) {
        return;
    }
    // Joints are not parked. One that is enabled again starts with a new state, so its frame B is
    // taken from the pose at that time.
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    joint.state_ = state.get();
    impl_->joints.push_back(std::move(state));
    impl_->structureDirty = true;
}

void Physics::Unregister(Joint& joint) {
    JointState* state = joint.state_;
    if (state == nullptr) {
        return;
    }
    // Erasing the state below frees the constraint, so the world must let go of it first.
    if (state->constraint) {
        impl_->world.removeConstraint(state->constraint.get());
    }
    joint.state_ = nullptr;
    auto& all = impl_->joints;
    all.erase(std::remove_if(all.begin(), all.end(), [state](const auto& s) { return s.get() == state; }),
              all.end());
}

// Syncs only when objects were added, removed or changed in structure. Moved transforms alone do
// not raise the flag; SyncTransforms syncs regardless.
void Physics::Prepare() {
    if (impl_->structureDirty) {
        SyncAll();
    }
}

void Physics::SyncTransforms() {
    CheckSettings();
    SyncAll();
}

void Physics::Simulate(float deltaTime) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative times;
    // the second test rejects infinity.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) {
        return;
    }
    CheckSettings();
    // Raised only around this call, so SyncAll can tell a step's sync from one asked for by
    // Prepare or SyncTransforms.
    impl_->syncingForStep = true;
    SyncAll();
    impl_->syncingForStep = false;
    for (BodyState* body : impl_->writeOrder) {
        // Saved after the sync and before the step, which overwrites both the velocity and the
        // position.
        body->preStepVelocity = ToGlm(body->rigid->getLinearVelocity());
        body->preStepCentre = body->rigid->getWorldTransform().getOrigin();
    }
    // With zero substeps Bullet advances once by exactly the given time, so 0.02 gives one step of
    // 0.02 with nothing carried over. The phase already runs at the fixed rate, so no second
    // division is wanted.
    impl_->world.stepSimulation(deltaTime, 0, deltaTime);
    SweepFastBodies();
    WriteBack();
    CollectContacts();
    // Comes last, once the sweep, the write back and the contact list for this step are done.
    Dispatch();
}

}  // namespace engine

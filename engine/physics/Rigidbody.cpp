/*
 * Component side of a Bullet rigid body: it turns gameplay requests into calls on the btRigidBody
 * held in state_, which the Physics world shares. Enabling registers the component with Physics
 * and disabling unregisters it. Velocities set before the body is live are held in pending fields,
 * while pushes pass through Ready first and are dropped if there is no dynamic body to receive
 * them. Changes to the centre of mass only mark the body for rebuilding. Vectors passed to the
 * setters and pushes are checked for NaN and infinity first.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// A single NaN handed to the solver would spread into the body's velocity and pose and stay there.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A push wakes a sleeping body; an awake one keeps counting its time at rest, so a body that a steady
// push holds still (gravity on the ground) can still fall asleep.
void Wake(btRigidBody& rigid) {
    if (!rigid.isActive()) {
        rigid.activate(true);
    }
}

}  // namespace

// Frees neither state_ nor parked_, which are plain pointers.
Rigidbody::~Rigidbody() = default;

// Mass and isKinematic are public fields that can change without notice, so they are compared with
// the values last applied and refreshed on a mismatch. Mass is compared after the 1e-6 floor, so a
// mass of 0 matches a stored 1e-6 and does not refresh on every call. The state is tested again
// afterwards because Refresh may have changed it.
bool Rigidbody::Ready() {
    if (state_ == nullptr) {
        return false;
    }
    if (!state_->inWorld || state_->kinematic != isKinematic || std::max(mass, 1e-6f) != state_->mass) {
        GetWorld().Get<Physics>().Refresh(*this);
    }
    return state_ != nullptr && state_->inWorld && !state_->kinematic;
}

void Rigidbody::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, mass, {0.0, 1e9});
    LONGSHOT_FIELD(fields, drag, {0.0, 1e6});
    LONGSHOT_FIELD(fields, angularDrag, {0.0, 1e6});
    LONGSHOT_FIELD(fields, useGravity);
    LONGSHOT_FIELD(fields, isKinematic);
    // The upper limit is every freeze flag together: 2 + 4 + 8 + 16 + 32 + 64 = 126.
    LONGSHOT_FIELD(fields, constraints, {0.0, 126.0});
    LONGSHOT_FIELD(fields, continuousCollision);
}

void Rigidbody::OnEnable() {
    if (!GetScene().IsDormant()) {
        GetWorld().Get<Physics>().Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (Physics* physics = GetWorld().Find<Physics>()) {
        physics->Unregister(*this);
    }
}

// While the state is fresh the Bullet body is not consulted, so callers read back the velocity
// they last set.
glm::vec3 Rigidbody::Velocity() const {
    return state_ != nullptr && !state_->fresh ? ToGlm(state_->rigid->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) {
        return;
    }
    // Stored even when there is no live body or the body is kinematic; only the direct write below
    // is skipped then.
    pendingVelocity_ = velocity;
    if (state_ != nullptr && !state_->fresh && !isKinematic) {
        state_->rigid->setLinearVelocity(ToBt(velocity));
        // Unlike Wake, this also restarts the rest timer of an awake body, so setting a velocity
        // every step keeps it from falling asleep.
        state_->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return state_ != nullptr && !state_->fresh ? ToGlm(state_->rigid->getAngularVelocity())
                                               : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) {
        return;
    }
    pendingAngularVelocity_ = velocity;
    if (state_ != nullptr && !state_->fresh && !isKinematic) {
        state_->rigid->setAngularVelocity(ToBt(velocity));
        state_->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::CenterOfMass() const {
    if (!automaticCenterOfMass_ || state_ == nullptr) {
        return centerOfMass_;
    }
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // comOffset includes the object's scale, so dividing gives local units: an offset of 2 at
    // scale 4 returns 0.5. The floor avoids dividing by zero on a flattened axis.
    return state_->comOffset / glm::max(scale, glm::vec3(1e-6f));
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    if (!Finite(local)) {
        return;
    }
    centerOfMass_ = local;
    automaticCenterOfMass_ = false;
    if (state_ != nullptr) {
        // The body keeps its old centre until Physics acts on these two flags.
        state_->rebuild = true;
        GetWorld().Get<Physics>().Internal().structureDirty = true;
    }
}

void Rigidbody::ResetCenterOfMass() {
    automaticCenterOfMass_ = true;
    if (state_ != nullptr) {
        state_->rebuild = true;
        GetWorld().Get<Physics>().Internal().structureDirty = true;
    }
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (state_ != nullptr && state_->inWorld) {
        return ToGlm(state_->rigid->getCenterOfMassPosition());
    }
    // Without a body in the world, the stored local centre is used, which is the object's origin
    // by default.
    return GetTransform().TransformPoint(centerOfMass_);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!Ready() || !Finite(force)) {
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: an acceleration of 3 on
            // mass 4 becomes a force of 12.
            rigid.applyCentralForce(f * state_->mass);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rigid.applyCentralImpulse(f * state_->mass);
            break;
    }
    Wake(rigid);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!Ready() || !Finite(torque)) {
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(t);
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(t);
            break;
        // Mass-independent turns: scale by the inertia so the change in spin is what was asked for.
        case ForceMode::Acceleration:
            rigid.applyTorque(rigid.getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::VelocityChange:
            rigid.applyTorqueImpulse(rigid.getInvInertiaTensorWorld().inverse() * t);
            break;
    }
    Wake(rigid);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (!Ready() || !Finite(force) || !Finite(position)) {
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    // Bullet takes the lever arm from the centre of mass, in world axes, not a world point.
    const btVector3 relative = ToBt(position) - rigid.getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Only the linear part becomes independent of mass; the resulting spin still depends on
        // the inertia.
        f *= state_->mass;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid.applyForce(f, relative);
    } else {
        rigid.applyImpulse(f, relative);
    }
    Wake(rigid);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!Ready() || !std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !Finite(position) || radius < 0.0f) {
        return;
    }
    const glm::vec3 body = WorldCenterOfMass();
    const float distance = glm::length(body - position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Measured from the true position, not the lowered one: force 100 at distance 4 with radius 10
    // gives 1 - 0.4 = 0.6, a push of 60. A zero radius skips the division and applies full force.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const glm::vec3 from = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = body - from;
    const float length = glm::length(direction);
    // A body sitting on the push origin has no direction to normalise, so it goes straight up.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Sleep() {
    if (state_ != nullptr && !state_->kinematic) {
        // Velocities are cleared so the body does not resume its old motion when woken.
        state_->rigid->setLinearVelocity(btVector3(0, 0, 0));
        state_->rigid->setAngularVelocity(btVector3(0, 0, 0));
        state_->rigid->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (state_ != nullptr && !state_->kinematic) {
        state_->rigid->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return state_ != nullptr && !state_->kinematic && state_->inWorld && !state_->rigid->isActive();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

struct BodyState;

// How a push is read: a force over the step (mass matters), an instant impulse, an instant change of
// velocity, or an acceleration over the step (mass ignored).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// A simulated body made of the colliders on its object and on children without a body of their own.
// Dynamic bodies write their pose to the transform after each step; kinematic ones follow the transform
// (animated bones) and push dynamic bodies without being pushed.
class Rigidbody : public Component {
public:
    static constexpr const char* TypeName = "Rigidbody";

    ~Rigidbody() override;

    float mass = 1.0f;
    // Exponential slowing per second (0: none).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // RigidbodyConstraints flags.
    int constraints = FreezeNone;
    // Sweeps fast bodies (bullets) so they do not pass through thin walls.
    bool continuousCollision = false;

    void Reflect(Fields& fields) override;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second, world space.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    void SetIsKinematic(bool kinematic) { isKinematic = kinematic; }
    void SetConstraints(int flags) { constraints = flags; }

    // Local to the object; automatic (volume-weighted centre of the colliders) until set.
    glm::vec3 CenterOfMass() const;
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 WorldCenterOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at `radius` (0: no limit), applied at
    // the centre of mass. The direction is taken from a point `upwardsModifier` below `position`, which
    // lifts what it throws.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    // In the world and simulated, with the latest settings applied.
    bool Ready();

    BodyState* state_ = nullptr;
    // Kept by the physics world while disabled.
    BodyState* parked_ = nullptr;
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    glm::vec3 centerOfMass_{0.0f};
    bool automaticCenterOfMass_ = true;
};

}  // namespace engine

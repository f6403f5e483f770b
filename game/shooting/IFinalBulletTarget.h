#pragma once

#include <glm/vec3.hpp>

#include "game/common/TakeDamageInfo.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// A boss as the replay of its killing shot sees it. Found on the hit collider or its ancestors.
class IFinalBulletTarget {
public:
    virtual ~IFinalBulletTarget() = default;
    // Kills the boss at once, as the hit described by `info` would.
    virtual void TryKill(const TakeDamageInfo& info) = 0;
    // Whether `part` (one of the body's objects) belongs to a ragdoll that can fall, and the push that
    // throws that part.
    virtual bool HasRagdoll(const engine::SceneObject& part) const = 0;
    virtual void PushRagdoll(engine::Rigidbody& part, const glm::vec3& force) = 0;
    // Where the final camera frames the fallen body: its centre and the point it looks at; either may be
    // missing.
    virtual engine::Transform* CenterPoint() const = 0;
    virtual engine::Transform* FinalLookPoint() const = 0;
};

}  // namespace game

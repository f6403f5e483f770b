#pragma once

#include <glm/glm.hpp>

#include "game/shooting/HitInfo.h"

namespace game {

// One bullet's launch as the shoot controller hands it over.
struct BulletLaunchInfo {
    BulletLaunchInfo() = default;
    BulletLaunchInfo(float damage, float ragdollDamage, float ragdollForce, glm::vec3 force, HitInfo hitInfo)
        : Damage(damage),
          RagdollDamage(ragdollDamage),
          RagdollForce(ragdollForce),
          Force(force),
          HitInfo(hitInfo) {}

    float Damage = 0.0f;
    // Carried for the ragdoll side; the bullet itself does not read them.
    float RagdollDamage = 0.0f;
    float RagdollForce = 0.0f;
    // Launch velocity in world units per second.
    glm::vec3 Force{0.0f};
    game::HitInfo HitInfo;
};

}  // namespace game

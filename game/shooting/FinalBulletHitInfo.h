#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/shooting/Bone.h"

namespace game {

// What one last shot needs at its hit, recorded when the bullet is taken over.
struct FinalBulletHitInfo {
    engine::Ref<engine::Rigidbody> Target;
    engine::Ref<game::Bone> Bone;
    engine::Ref<engine::Transform> Bullet;
    glm::vec3 BulletLaunchPosition{0.0f};
    std::function<void()> HitCallback;
};

}  // namespace game

#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace app {

class GameView;

// Someone the bot may shoot: where to aim (the head's centre), the character it belongs to and how soon
// it hurts the player (0 once it attacks).
struct BotTarget {
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> aim;
    engine::Ref<engine::Collider> aimCollider;
    float secondsToHarm = 0.0f;
    bool boss = false;

    bool Alive() const;
    // The world point to aim at, or the root when the aim point is gone.
    glm::vec3 AimPoint() const;
    float AimRadius() const;
};

// Every living opponent of the level on screen, as the bot judges them.
void CollectTargets(const GameView& view, std::vector<BotTarget>& out);

}  // namespace app

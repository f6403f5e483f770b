#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {
class Camera;
}  // namespace engine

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
    // An explosive prop shot for the enemies around it.
    bool prop = false;

    bool Alive() const;
    // The world point to aim at, or the root when the aim point is gone.
    glm::vec3 AimPoint() const;
    float AimRadius() const;
};

// Every living opponent of the level on screen, and the props worth a shot, as the bot judges them.
void CollectTargets(const GameView& view, std::vector<BotTarget>& out);

// How pressing `target` is, as seconds (lowest first): until it hurts, plus the turn from the crosshair
// to reach it, plus a penalty when scenery hides it from the firing position.
float TargetScore(const GameView& view, const engine::Camera& camera, const BotTarget& target);

// The angle between two directions.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b);

}  // namespace app

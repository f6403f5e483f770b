#pragma once

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class DamagePoint;

// One hit as a bullet hands it over. The damage point that receives it fills in DamagePoint.
struct TakeDamageInfo {
    TakeDamageInfo() = default;
    TakeDamageInfo(engine::Rigidbody* hitPart, glm::vec3 hitPosition, glm::vec3 direction, float damage)
        : HitPart(hitPart), HitPosition(hitPosition), Direction(direction), Damage(damage) {}

    game::DamagePoint* DamagePoint = nullptr;
    // The touched body, used to push ragdolls; may be null.
    engine::Rigidbody* HitPart = nullptr;
    glm::vec3 HitPosition{0.0f};
    // Unit direction of the bullet's flight.
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    float Damage = 0.0f;
};

}  // namespace game

#pragma once

#include "game/foundation/OverlapFinder.h"

namespace game {

class BoxOverlapFinder : public OverlapFinder {
public:
    static constexpr const char* TypeName = "BoxOverlapFinder";

    glm::vec3 halfExtents{0.5f};
    // Euler angles, degrees.
    glm::vec3 rotation{0.0f};

    void Reflect(engine::Fields& fields) override;
    // The colliders inside the box centred on `position`.
    int Overlap(engine::Physics& physics, const glm::vec3& position,
                std::vector<engine::Collider*>& outColliders) const override;
};

}  // namespace game

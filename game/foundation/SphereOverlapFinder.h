/*
 * An overlap finder whose shape is a sphere: it adds a radius to what OverlapFinder holds and
 * overrides the query itself.
 */
#pragma once

#include "game/foundation/OverlapFinder.h"

namespace game {

class SphereOverlapFinder : public OverlapFinder {
public:
    static constexpr const char* TypeName = "SphereOverlapFinder";

    // Passed to the physics query as it is, not scaled by any transform.
    float radius = 1.0f;

    float Radius() const { return radius; }
    void Reflect(engine::Fields& fields) override;
    // The colliders within `radius` of `position`.
    int Overlap(engine::Physics& physics, const glm::vec3& position,
                std::vector<engine::Collider*>& outColliders) const override;
};

}  // namespace game

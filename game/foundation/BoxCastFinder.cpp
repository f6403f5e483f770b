/*
 * Sweeps a rotated box through the physics world using settings stored in reflected fields. Cast
 * reports a single hit through its out parameter, CastAll collects them in a list, and both pass
 * the same shape, distance and layer filter.
 */
#include "game/foundation/BoxCastFinder.h"

#include "engine/core/Transform.h"

namespace game {

void BoxCastFinder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, distance, {0.0, engine::Physics::Unlimited});
    LONGSHOT_FIELD(fields, halfExtents);
    LONGSHOT_FIELD(fields, rotation);
    LONGSHOT_FIELD(fields, layerMask);
    LONGSHOT_FIELD(fields, triggerInteraction);
    LONGSHOT_FIELD(fields, pickPlace);
}

bool BoxCastFinder::Cast(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction,
                         engine::RaycastHit& outHit) const {
    // The rotation turns only the box; the sweep direction is used as the caller gave it. Half
    // extents of 0.5 make a box 1 unit wide.
    return physics.BoxCast(position, halfExtents, direction, outHit, engine::Transform::Euler(rotation),
                           distance, physics.MaskOf(layerMask), triggerInteraction);
}

std::vector<engine::RaycastHit> BoxCastFinder::CastAll(engine::Physics& physics, const glm::vec3& position,
                                                       const glm::vec3& direction) const {
    // A fresh list per call, empty when nothing is hit.
    std::vector<engine::RaycastHit> hits;
    physics.BoxCastAll(position, halfExtents, direction, hits, engine::Transform::Euler(rotation), distance,
                       physics.MaskOf(layerMask), triggerInteraction);
    return hits;
}

}  // namespace game

/*
 * Casts one ray with the asset's reach, mask and trigger setting; HasHit and the Find templates
 * all go through Cast, so a change there reaches each lookup.
 */
#include "game/foundation/RaycastFinder.h"

namespace game {

void RaycastFinder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, distance, {0.0, engine::Physics::Unlimited});
    LONGSHOT_FIELD(fields, layerMask);
    LONGSHOT_FIELD(fields, triggerInteraction);
    LONGSHOT_FIELD(fields, pickPlace);
}

bool RaycastFinder::Cast(engine::Physics& physics, const engine::Ray& ray, engine::RaycastHit& outHit) const {
    return physics.Raycast(ray, outHit, distance, physics.MaskOf(layerMask), triggerInteraction);
}

bool RaycastFinder::HasHit(engine::Physics& physics, const glm::vec3& position,
                           const glm::vec3& direction) const {
    engine::RaycastHit hit;
    // The hit itself is dropped, so pickPlace plays no part and any collider in the mask counts.
    return Cast(physics, engine::Ray{position, direction}, hit);
}

}  // namespace game

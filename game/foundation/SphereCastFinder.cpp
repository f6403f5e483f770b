/*
 * Sweeps a sphere along a ray, either for the first collider met (Cast) or for a list of them
 * (CastAll). CastAll feeds FindAll, which turns hits into components, and FindAllSorted builds on
 * that in turn.
 */
#include "game/foundation/SphereCastFinder.h"

namespace game {

void SphereCastFinder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, distance, {0.0, engine::Physics::Unlimited});
    LONGSHOT_FIELD(fields, radius, {0.0, 1000.0});
    LONGSHOT_FIELD(fields, layerMask);
    LONGSHOT_FIELD(fields, triggerInteraction);
    LONGSHOT_FIELD(fields, pickPlace);
}

bool SphereCastFinder::Cast(engine::Physics& physics, const engine::Ray& ray,
                            engine::RaycastHit& outHit) const {
    return physics.SphereCast(ray, radius, outHit, distance, physics.MaskOf(layerMask),
                              engine::QueryTriggerInteraction::UseGlobal);
}

// The sweep length is the caller's castDistance, and the `distance` field is not read here. Unlike
// Cast, this one honours triggerInteraction.
std::vector<engine::RaycastHit> SphereCastFinder::CastAll(engine::Physics& physics, const glm::vec3& position,
                                                          const glm::vec3& direction,
                                                          float castDistance) const {
    std::vector<engine::RaycastHit> hits;
    physics.SphereCastAll(engine::Ray{position, direction}, radius, hits, castDistance,
                          physics.MaskOf(layerMask), triggerInteraction);
    return hits;
}

}  // namespace game

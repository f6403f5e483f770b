/*
 * Runs the sphere query behind the finder's searches and exposes its settings by name; the query
 * takes its radius as an argument, so a caller can replace the stored one.
 */
#include "game/foundation/InRadiusFinder.h"

namespace game {

void InRadiusFinder::Reflect(engine::Fields& fields) {
    fields("radius", radius, {0.0, 10000.0})("layerMask", layerMask)(
        "triggerInteraction", triggerInteraction)("pickPlace", pickPlace);
}

int InRadiusFinder::Overlap(engine::Physics& physics, const glm::vec3& position, float findRadius,
                            std::vector<engine::Collider*>& outColliders) const {
    return physics.OverlapSphere(position, findRadius, outColliders, physics.MaskOf(layerMask),
                                 triggerInteraction);
}

bool InRadiusFinder::Has(engine::Physics& physics, const glm::vec3& position) const {
    std::vector<engine::Collider*> colliders;
    // Counts raw colliders; pickPlace plays no part, so a hit here does not promise that a
    // component search finds something.
    return Overlap(physics, position, radius, colliders) > 0;
}

}  // namespace game

/*
 * Answers whether a sphere around a point touches a collider, filtered by the layer mask and
 * trigger setting that Reflect exposes.
 */
#include "game/foundation/InRadiusFinder.h"

namespace game {

void InRadiusFinder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, radius, {0.0, 10000.0});
    LONGSHOT_FIELD(fields, layerMask);
    LONGSHOT_FIELD(fields, triggerInteraction);
    LONGSHOT_FIELD(fields, pickPlace);
}

int InRadiusFinder::Overlap(engine::Physics& physics, const glm::vec3& position, float findRadius,
                            std::vector<engine::Collider*>& outColliders) const {
    return physics.OverlapSphere(position, findRadius, outColliders, physics.MaskOf(layerMask),
                                 triggerInteraction);
}

// Tests with the asset's own radius, whereas Overlap takes one from its caller. The list is
// discarded and pickPlace is not consulted, so one matching collider is enough.
bool InRadiusFinder::Has(engine::Physics& physics, const glm::vec3& position) const {
    std::vector<engine::Collider*> colliders;
    return Overlap(physics, position, radius, colliders) > 0;
}

}  // namespace game

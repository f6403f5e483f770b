/*
 * Gathers the colliders that touch a sphere of the asset's radius, while mask and trigger handling
 * come from the settings.
 */
#include "game/foundation/SphereOverlapFinder.h"

namespace game {

void SphereOverlapFinder::Reflect(engine::Fields& fields) {
    // The base class lists its own fields first; without this call they would be missing.
    OverlapFinder::Reflect(fields);
    LONGSHOT_FIELD(fields, radius, {0.0, 10000.0});
}

int SphereOverlapFinder::Overlap(engine::Physics& physics, const glm::vec3& position,
                                 std::vector<engine::Collider*>& outColliders) const {
    return physics.OverlapSphere(position, radius, outColliders, physics.MaskOf(settings.layerMask),
                                 settings.triggerInteraction);
}

}  // namespace game

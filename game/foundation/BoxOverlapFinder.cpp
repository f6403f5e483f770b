/*
 * Collects colliders inside a rotated box, taking the shape from its own fields and the layer and
 * trigger filters from the base class settings.
 */
#include "game/foundation/BoxOverlapFinder.h"

#include "engine/core/Transform.h"

namespace game {

void BoxOverlapFinder::Reflect(engine::Fields& fields) {
    // Keeps the shared base fields reflected alongside the box's own.
    OverlapFinder::Reflect(fields);
    LONGSHOT_FIELD(fields, halfExtents);
    LONGSHOT_FIELD(fields, rotation);
}

int BoxOverlapFinder::Overlap(engine::Physics& physics, const glm::vec3& position,
                              std::vector<engine::Collider*>& outColliders) const {
    return physics.OverlapBox(position, halfExtents, outColliders, engine::Transform::Euler(rotation),
                              physics.MaskOf(settings.layerMask), settings.triggerInteraction);
}

}  // namespace game

/*
 * Turns an obstacle's box or cylinder into the world-space circle and height that stand for it in
 * the crowd. Each value is worked out from the transform on every call, so nothing here goes stale
 * when the object moves or is rescaled. Membership follows the enabled state: enabling registers
 * with the crowd, disabling unregisters.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace engine {

void NavMeshObstacle::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, shape);
    LONGSHOT_FIELD(fields, center);
    LONGSHOT_FIELD(fields, size);
    LONGSHOT_FIELD(fields, radius, {0.0, 1000.0});
    LONGSHOT_FIELD(fields, height, {0.0, 1000.0});
}

glm::vec3 NavMeshObstacle::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

float NavMeshObstacle::AvoidanceRadius() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    if (shape == NavMeshObstacleShape::Cylinder) {
        return radius * std::max(scale.x, scale.z);
    }
    // Half the diagonal of the ground footprint, so the corners are covered: a 3 by 4 box at scale
    // 1 gives 1.5, 2 and a radius of 2.5.
    const float halfX = std::abs(size.x) * scale.x * 0.5f;
    const float halfZ = std::abs(size.z) * scale.z * 0.5f;
    return std::sqrt(halfX * halfX + halfZ * halfZ);
}

float NavMeshObstacle::AvoidanceHeight() const {
    const float scaleY = std::abs(GetTransform().LossyScale().y);
    return (shape == NavMeshObstacleShape::Cylinder ? height : std::abs(size.y)) * scaleY;
}

void NavMeshObstacle::OnEnable() {
    GetWorld().Get<NavigationService>().Crowd().Register(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationService* service = GetWorld().Find<NavigationService>()) {
        service->Crowd().Unregister(*this);
    }
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace game {

// A path in world space that movers query by distance along it.
class APath : public engine::Component {
public:
    virtual float Length() const = 0;
    virtual float GetClosestDistanceAlongPath(const glm::vec3& position) const = 0;
    virtual glm::vec3 GetClosestPointOnPath(const glm::vec3& position) const = 0;
    virtual glm::vec3 GetPointAtDistance(float distance) const = 0;
    // Looks along the path, its up at right angles to the path and its normal.
    virtual glm::quat GetRotationAtDistance(float distance) const = 0;
};

}  // namespace game

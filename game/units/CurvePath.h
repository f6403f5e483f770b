#pragma once

#include "engine/tween/BezierPath.h"
#include "game/units/APath.h"

namespace game {

// The path of a bezier-path asset. Distances beyond either end go round again (the path loops).
// Without an asset it is a path of length 0 at the origin.
class CurvePath : public APath {
public:
    static constexpr const char* TypeName = "CurvePath";

    // Designer.
    engine::BezierPath* path = nullptr;

    void Reflect(engine::Fields& fields) override;

    float Length() const override;
    float GetClosestDistanceAlongPath(const glm::vec3& position) const override;
    glm::vec3 GetClosestPointOnPath(const glm::vec3& position) const override;
    glm::vec3 GetPointAtDistance(float distance) const override;
    glm::quat GetRotationAtDistance(float distance) const override;
};

}  // namespace game

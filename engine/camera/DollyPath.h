#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// A waypoint path for camera dollies. Waypoints are in the path object's local space; positions along it
// are normalised by length (0 = first waypoint, 1 = last), so equal steps cover equal distances. Smooth
// paths pass through every waypoint on a Catmull-Rom curve; others are straight segments.
class DollyPath : public Component {
public:
    static constexpr const char* TypeName = "DollyPath";

    std::vector<glm::vec3> waypoints;
    bool smooth = true;

    void Reflect(Fields& fields) override;

    void SetWaypoints(std::vector<glm::vec3> points) { waypoints = std::move(points); }
    // The same from world points, for paths laid out from scene positions.
    void SetWorldWaypoints(const std::vector<glm::vec3>& points);
    int WaypointCount() const { return static_cast<int>(waypoints.size()); }

    // World length (under the object's scale).
    float Length() const;
    // World point, direction of travel and the rotation that faces along it (roll 0) at a normalised
    // position.
    glm::vec3 PointAt(float normalized) const;
    glm::vec3 TangentAt(float normalized) const;
    glm::quat RotationAt(float normalized) const;
    // The normalised position of the path point nearest to a world point.
    float ClosestPosition(const glm::vec3& worldPoint) const;

private:
    // Local-space samples with their running length, rebuilt when the waypoints change.
    struct Sample {
        glm::vec3 point;
        float distance;
    };
    void Refresh() const;
    glm::vec3 LocalPointAt(float normalized) const;

    mutable std::vector<glm::vec3> cachedWaypoints_;
    mutable bool cachedSmooth_ = true;
    mutable bool cacheValid_ = false;
    mutable std::vector<Sample> samples_;
};

}  // namespace engine

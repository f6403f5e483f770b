/*
 * Turns one level's track settings into the world waypoints of the dolly path the last-shot camera
 * rides. LoadSettings has to come before Setup, which computes the points between two transforms
 * and hands them to the path. Without settings the path receives an empty list.
 */
#include "game/shooting/FinalBulletTrackConfigurator.h"

#include <algorithm>

#include "engine/camera/CameraState.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

std::vector<glm::vec3> FinalBulletWaypoints(const glm::vec3& from, const glm::vec3& to,
                                            const FinalBulletTrackSettings* settings) {
    std::vector<glm::vec3> points;
    FinalBulletWaypoints(from, to, settings, points);
    return points;
}

void FinalBulletWaypoints(const glm::vec3& from, const glm::vec3& to,
                          const FinalBulletTrackSettings* settings, std::vector<glm::vec3>& outPoints) {
    outPoints.clear();
    if (settings == nullptr) {
        return;
    }
    const glm::vec3 line = to - from;
    const float length = glm::length(line);
    // Two ends that coincide have no direction, so +Z stands in and the division by zero is
    // avoided; every waypoint is then `from` plus its offset.
    const glm::quat frame =
        engine::LookRotation(length > 1e-6f ? line / length : glm::vec3(0.0f, 0.0f, 1.0f));
    outPoints.reserve(settings->pointsSettings.size());
    for (const PathPointSettings& point : settings->pointsSettings) {
        // From (0,0,0) to (0,0,10), a share of 0.5 with offset (1,2,0) gives (1,2,5); a share of
        // 1.4 is clamped and starts from the far end.
        outPoints.push_back(from + line * std::clamp(point.distanceNormalized, 0.0f, 1.0f) +
                            frame * point.offset);
    }
}

void FinalBulletTrackConfigurator::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, path);
}

void FinalBulletTrackConfigurator::OnCreate() {
    if (!path) {
        path = Object().GetComponent<engine::DollyPath>();
    }
}

void FinalBulletTrackConfigurator::Setup(const engine::Transform& from, const engine::Transform& to) {
    if (!path) {
        // A copy made inactive has not run its creation hook yet.
        path = Object().GetComponent<engine::DollyPath>();
    }
    if (engine::DollyPath* dolly = path.Get()) {
        FinalBulletWaypoints(from.Position(), to.Position(), _settings, _points);
        dolly->SetWorldWaypoints(_points);
    }
}

}  // namespace game

/*
 * Solves throws under constant gravity in closed form: a launch velocity for a chosen arc, points
 * along a flight, and the time or height at a given vertical speed. No state is kept between
 * calls. Passing a launch's InitialVelocity and TimeToTarget to GetPositions traces that same arc.
 */
#include "game/foundation/Kinematics.h"

#include <algorithm>
#include <cmath>

namespace game::Kinematics {

LaunchData CalculateLaunchData(const glm::vec3& from, const glm::vec3& target, float height, float gravityY) {
    // Without this the square roots below turn a too-low arc into a NaN velocity.
    const float rise = target.y - from.y;
    const float apex = std::max({height, rise, 0.0f});
    const float timeUp = std::sqrt(-2.0f * apex / gravityY);
    // `rise - apex` is never positive, so negative gravity keeps the root real. With gravity -10,
    // height 5 and a level target, both halves take 1 second and upSpeed is 10.
    const float timeDown = std::sqrt(2.0f * (rise - apex) / gravityY);
    const float time = timeUp + timeDown;
    // Up against gravity, whichever way the world's gravity points.
    const float upSign = gravityY < 0.0f ? 1.0f : -1.0f;
    const float upSpeed = upSign * std::sqrt(-2.0f * gravityY * apex);
    LaunchData data;
    if (time > 0.0f) {
        data.InitialVelocity = glm::vec3((target.x - from.x) / time, upSpeed, (target.z - from.z) / time);
    } else {
        data.InitialVelocity = glm::vec3(0.0f, upSpeed, 0.0f);
    }
    data.TimeToTarget = time;
    return data;
}

std::vector<glm::vec3> GetPositions(const glm::vec3& from, const glm::vec3& force, int resolution, float time,
                                    float gravityY) {
    std::vector<glm::vec3> positions;
    if (resolution <= 0) {
        return positions;
    }
    positions.reserve(static_cast<std::size_t>(resolution));
    for (int i = 0; i < resolution; ++i) {
        // Dividing by `resolution` leaves the end out: 4 points over 2 seconds fall at 0, 0.5, 1
        // and 1.5.
        const float s = static_cast<float>(i) / static_cast<float>(resolution) * time;
        positions.push_back(from + force * s + glm::vec3(0.0f, gravityY * s * s * 0.5f, 0.0f));
    }
    return positions;
}

float GetTimeByFinalVelocity(float initVelocityY, float finalVelocityY, float gravityY) {
    return (finalVelocityY - initVelocityY) / gravityY;
}

float GetHeightByFinalVelocity(float initPositionY, float initVelocityY, float finalVelocityY,
                               float gravityY) {
    // A start speed of 10 and a final speed of 0 under gravity -10 give -100 / -20, so 5 above the
    // start.
    return (finalVelocityY * finalVelocityY - initVelocityY * initVelocityY) / (2.0f * gravityY) +
           initPositionY;
}

}  // namespace game::Kinematics

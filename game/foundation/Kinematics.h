#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/foundation/LaunchData.h"

// Ballistics under constant gravity. gravityY is the physics world's vertical gravity (negative); it is
// passed in so these stay pure and follow whatever the physics settings say.
namespace game::Kinematics {

// The velocity that lifts a body `height` above `from` and lands it on `target`, and the flight time.
// An arc cannot land on something above its apex, so the apex is raised to the target's height when
// the target is higher than from.y + height (and a negative height counts as 0); a throw whose flight
// takes no time (target level with `from` and no arc) gets no horizontal velocity. gravityY < 0.
LaunchData CalculateLaunchData(const glm::vec3& from, const glm::vec3& target, float height, float gravityY);

// `resolution` points of the flight starting at `from` with velocity `force`, evenly spaced in time
// over [0, time); the last point is one step short of `time`. Empty for resolution <= 0.
std::vector<glm::vec3> GetPositions(const glm::vec3& from, const glm::vec3& force, int resolution, float time,
                                    float gravityY);

// Time for the vertical velocity to go from initVelocityY to finalVelocityY.
float GetTimeByFinalVelocity(float initVelocityY, float finalVelocityY, float gravityY);

// Height at which the vertical velocity reaches finalVelocityY (finalVelocityY 0: the apex).
float GetHeightByFinalVelocity(float initPositionY, float initVelocityY, float finalVelocityY,
                               float gravityY);

}  // namespace game::Kinematics

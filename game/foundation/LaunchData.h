#pragma once

#include <glm/glm.hpp>

namespace game {

// What a ballistic throw needs: the start velocity and how long the flight takes.
struct LaunchData {
    glm::vec3 InitialVelocity{0.0f};
    float TimeToTarget = 0.0f;
};

}  // namespace game

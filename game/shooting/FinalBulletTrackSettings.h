#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {
class Fields;
}

namespace game {

// One dolly waypoint of the last-shot camera.
struct PathPointSettings {
    // Where along the line from the bullet to the target the waypoint lies (clamped to 0..1).
    float distanceNormalized = 0.0f;
    // Displacement in the frame that looks from the bullet to the target: x right, y up, z forward.
    glm::vec3 offset{0.0f};

    void Reflect(engine::Fields& fields);
};

// The shape of one level's last-shot camera path, one entry per waypoint in order, and where the final
// camera stands to watch the fall.
class FinalBulletTrackSettings : public engine::Asset {
public:
    static constexpr const char* TypeName = "FinalBulletTrackSettings";

    std::vector<PathPointSettings> pointsSettings;
    // From the boss's chest, in the shot's frame (x right, y up, z along the shot): in front of the struck
    // side and above it by default.
    glm::vec3 finalCameraOffset{2.5f, 1.4f, -6.0f};

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game

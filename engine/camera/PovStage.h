#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/AimAxis.h"

namespace engine {

// Aims a virtual camera by two angles in world space: pan about the world up axis, tilt about the camera's
// right axis (positive tilt looks down). Aiming code writes the axes; the rig integrates their inputs.
struct PovStage {
    AimAxis horizontal{-180.0f, 180.0f, true};
    AimAxis vertical{-70.0f, 70.0f, false};

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, horizontal);
        LONGSHOT_FIELD(fields, vertical);
    }

    void Update(float deltaTime) {
        horizontal.Update(deltaTime);
        vertical.Update(deltaTime);
    }
    glm::quat Rotation() const;
    // Points both axes along a world rotation (its forward direction), within their ranges.
    void SetFromRotation(const glm::quat& rotation);
};

}  // namespace engine

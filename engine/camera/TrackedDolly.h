#pragma once

#include <glm/glm.hpp>

#include "engine/camera/DollyPath.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

// Places a virtual camera on a dolly path at a normalised position. With auto-dolly on, the position
// follows the path point nearest to the camera's follow target instead.
struct TrackedDolly {
    Ref<DollyPath> path;
    // 0 = first waypoint, 1 = last, by length.
    float pathPosition = 0.0f;
    // Displacement in the path's frame at that point: x right, y up, z along the path.
    glm::vec3 pathOffset{0.0f};
    bool autoDolly = false;
    // Face along the path when the camera has no aim of its own.
    bool orientToPath = false;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, path);
        LONGSHOT_FIELD(fields, pathPosition, {0.0, 1.0});
        LONGSHOT_FIELD(fields, pathOffset);
        LONGSHOT_FIELD(fields, autoDolly);
        LONGSHOT_FIELD(fields, orientToPath);
    }
};

}  // namespace engine

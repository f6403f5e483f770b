/*
 * Adds the summed shake at a camera's position to the pose it is handed, scaled by the gains, and
 * changes nothing but that pose.
 */
#include "engine/camera/ImpulseListener.h"

#include "engine/camera/Impulses.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void ImpulseListener::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, gain);
    LONGSHOT_FIELD(fields, rotationGain);
}

void ImpulseListener::Apply(CameraState& state) const {
    const Impulses* impulses = GetWorld().Find<Impulses>();
    if (impulses == nullptr || impulses->ActiveCount() == 0) {
        return;
    }
    const glm::vec3 offset = impulses->OffsetAt(state.position) * gain;
    state.position += offset;
    if (rotationGain != 0.0f) {
        // Vertical displacement nods the camera, sideways displacement turns it, in its own frame.
        const glm::vec3 local = glm::inverse(state.rotation) * offset;
        // Multiplying on the right turns the camera about its own axes. A local offset of (0, -1,
        // 0) with rotationGain 2 gives Euler angles (2, 0, 0).
        state.rotation = glm::normalize(state.rotation *
                                        Transform::Euler(glm::vec3(-local.y, local.x, 0.0f) * rotationGain));
    }
}

}  // namespace engine

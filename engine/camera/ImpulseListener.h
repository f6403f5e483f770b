#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace engine {

// On a virtual camera's object: adds the shakes felt at the camera to the pose it shows.
class ImpulseListener : public Component {
public:
    static constexpr const char* TypeName = "ImpulseListener";

    float gain = 1.0f;
    // Degrees of turn per unit of displacement (0 = the camera only moves, never turns).
    float rotationGain = 0.0f;

    void Reflect(Fields& fields) override;

    // Offsets `state` by the shakes felt at its position now.
    void Apply(CameraState& state) const;
};

}  // namespace engine

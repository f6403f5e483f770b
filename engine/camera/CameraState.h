#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"

namespace engine {

// What a virtual camera would show: the optics part.
struct Lens {
    // Vertical, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, fieldOfView, {1.0, 179.0});
        LONGSHOT_FIELD(fields, nearClipPlane, {0.0001, 1e6});
        LONGSHOT_FIELD(fields, farClipPlane, {0.001, 1e7});
    }
};

// A full camera pose as the brain blends and applies it.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens lens;
    // The point the camera aims at, when it has one (spherical blends turn around it).
    bool hasLookAt = false;
    glm::vec3 lookAtPoint{0.0f};
};

// How a blend moves the position between two cameras.
enum class BlendHint { Linear, Spherical };

template <>
struct EnumNames<BlendHint> {
    static constexpr std::pair<BlendHint, const char*> values[] = {{BlendHint::Linear, "Linear"},
                                                                   {BlendHint::Spherical, "Spherical"}};
};

// `weight` 0 gives `from`, 1 gives `to`. Rotation takes the shorter way round.
CameraState InterpolateStates(const CameraState& from, const CameraState& to, float weight,
                              BlendHint hint = BlendHint::Linear);

// The rotation that looks along `direction` with `up` as close to up as it can be (+Z forward).
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "engine/camera/Impulses.h"
#include "engine/core/Component.h"

namespace engine {

// Raises camera shakes. Listeners on virtual cameras near it feel them.
class ImpulseSource : public Component {
public:
    static constexpr const char* TypeName = "ImpulseSource";

    ImpulseSignal signal;
    // Direction and strength of the shake when none is given.
    glm::vec3 defaultVelocity{0.0f, -1.0f, 0.0f};
    float impactRadius = 100.0f;
    float dissipationDistance = 1000.0f;
    // Shakes on real time keep their length in slow motion.
    bool useRealTime = false;

    void Reflect(Fields& fields) override;

    // At this object's position with the default velocity.
    void GenerateImpulse();
    void GenerateImpulse(const glm::vec3& velocity);
    void GenerateImpulseAt(const glm::vec3& position, const glm::vec3& velocity);
};

}  // namespace engine

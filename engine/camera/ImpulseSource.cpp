/*
 * Packs the component's designer fields into an Impulse and raises it on the world's Impulses;
 * both GenerateImpulse overloads go through GenerateImpulseAt.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void ImpulseSource::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, signal);
    LONGSHOT_FIELD(fields, defaultVelocity);
    LONGSHOT_FIELD(fields, impactRadius, {0.0, 1e7});
    LONGSHOT_FIELD(fields, dissipationDistance, {0.0, 1e7});
    LONGSHOT_FIELD(fields, useRealTime);
}

void ImpulseSource::GenerateImpulse() {
    GenerateImpulseAt(GetTransform().Position(), defaultVelocity);
}

void ImpulseSource::GenerateImpulse(const glm::vec3& velocity) {
    GenerateImpulseAt(GetTransform().Position(), velocity);
}

void ImpulseSource::GenerateImpulseAt(const glm::vec3& position, const glm::vec3& velocity) {
    // The settings are copied, so later edits to this component affect only new shakes. The start
    // time stays unset because Raise stamps it.
    Impulse impulse;
    impulse.signal = signal;
    impulse.position = position;
    impulse.velocity = velocity;
    impulse.impactRadius = impactRadius;
    impulse.dissipationDistance = dissipationDistance;
    impulse.useRealTime = useRealTime;
    GetWorld().Get<Impulses>().Raise(impulse);
}

}  // namespace engine

/*
 * Destroys its object once the particle system found at start is no longer alive; without one, the
 * object stays.
 */
#include "game/foundation/ParticlesAutoDestroy.h"

#include "engine/core/SceneObject.h"

namespace game {

void ParticlesAutoDestroy::OnStart() {
    ps = Object().GetComponent<engine::ParticleSystem>();
}

void ParticlesAutoDestroy::OnUpdate() {
    const engine::ParticleSystem* system = ps.Get();
    if (system != nullptr && !system->IsAlive()) {
        Object().Destroy();
    }
}

}  // namespace game

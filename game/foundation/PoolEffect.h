#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/PoolObject.h"

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the pooled effect, ParticlesAutoDestroy and Activator for content.
void RegisterEffectTypes(engine::TypeRegistry& types);

// A pooled particle effect that returns itself to the pool once it has played: after `hideDelay` seconds
// when `useHideDelay`, otherwise after its particle system's duration. Activation plays the system (its
// playOnAwake), and deactivation clears it, so a reissued effect starts fresh.
class PoolEffect : public PoolObject {
public:
    static constexpr const char* TypeName = "PoolEffect";

    // Designer: the effect's system, and the systems whose start colour UpdateColor sets.
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> particleToPaint;
    bool useHideDelay = false;
    float hideDelay = 1.0f;

    void Reflect(engine::Fields& fields) override;

    // Plays the effect again from the start without taking it out of the pool: a returned effect shows
    // and plays, and its later hide does nothing because it still counts as returned.
    void Show();
    // Back to time 0, and the running hide wait is dropped.
    void Restart();
    // Stops the hide wait and returns the effect now.
    void Hide();
    void StartHideWaiter();
    void StopHideWaiter();

    void OnPop() override;

    void UpdateColor(engine::Color color);
    void UpdateColor(const engine::MinMaxGradient& gradient);

    bool HideWaiterRunning() const { return _waiter.IsRunning(); }

private:
    engine::Routine HideAfterPlaying();

    engine::RoutineHandle _waiter;
};

}  // namespace game

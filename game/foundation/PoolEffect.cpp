/*
 * Drives the timed return of a pooled particle effect. Popping or showing it starts one wait
 * routine whose handle is kept in _waiter, and when the wait ends the routine pushes the object
 * back. Starting a wait drops the one before it, so two never compete to return the effect.
 */
#include "game/foundation/PoolEffect.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/Activator.h"
#include "game/foundation/ParticlesAutoDestroy.h"

namespace game {

void RegisterEffectTypes(engine::TypeRegistry& types) {
    types.Register<PoolEffect>();
    types.Register<ParticlesAutoDestroy>();
    types.Register<Activator>();
}

void PoolEffect::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, particleSystem);
    LONGSHOT_FIELD(fields, particleToPaint);
    LONGSHOT_FIELD(fields, useHideDelay);
    LONGSHOT_FIELD(fields, hideDelay, {0.0, 1e6});
}

void PoolEffect::Show() {
    if (Object().ActiveInHierarchy()) {
        Restart();
    } else {
        Object().SetActive(true);
    }
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        system->Play();
    }
    StartHideWaiter();
}

void PoolEffect::Restart() {
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        system->SetTime(0.0f);
    }
    StopHideWaiter();
}

void PoolEffect::Hide() {
    StopHideWaiter();
    Push();
}

void PoolEffect::StartHideWaiter() {
    // An inactive object runs no routines; it hides when it is next shown.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    StopHideWaiter();
    _waiter = StartRoutine(HideAfterPlaying());
}

void PoolEffect::StopHideWaiter() {
    if (_waiter.IsRunning()) {
        StopRoutine(_waiter);
    }
    _waiter = {};
}

void PoolEffect::OnPop() {
    // The base call activates the object and must come first, because StartHideWaiter gives up on
    // an inactive one.
    PoolObject::OnPop();
    StartHideWaiter();
}

void PoolEffect::UpdateColor(engine::Color color) {
    UpdateColor(engine::MinMaxGradient(color));
}

void PoolEffect::UpdateColor(const engine::MinMaxGradient& gradient) {
    for (const auto& ref : particleToPaint) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->SetStartColor(gradient);
        }
    }
}

engine::Routine PoolEffect::HideAfterPlaying() {
    const engine::ParticleSystem* system = particleSystem.Get();
    // With the delay on and hideDelay 1 the wait is 1 second; with it off, a system lasting 2.5
    // seconds gives 2.5, and no system gives 0.
    const double wait = useHideDelay ? hideDelay : (system != nullptr ? system->Duration() : 0.0);
    co_await engine::WaitSeconds{wait};
    // Push and not Hide, which would stop this routine from inside itself.
    Push();
}

}  // namespace game

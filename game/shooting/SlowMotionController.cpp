/*
 * Switches the world's clock between normal and slow time, by animation or at once. The running
 * sequence is kept in _animation, and both animated changes stop it before starting another, so
 * that two sequences do not write the clock together.
 */
#include "game/shooting/SlowMotionController.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/shooting/SlowMotionAnimation.h"

namespace game {

void SlowMotionController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enterSlowAnimation);
    LONGSHOT_FIELD(fields, exitSlowAnimation);
}

void SlowMotionController::Kill() {
    if (_animation.IsActive()) {
        _animation.Kill();
    }
    // The empty handle makes IsAnimating false and a second Kill harmless.
    _animation = {};
}

void SlowMotionController::Activate() {
    Kill();
    if (enterSlowAnimation != nullptr) {
        _animation = enterSlowAnimation->Play(GetWorld());
    }
}

void SlowMotionController::Deactivate() {
    Kill();
    if (exitSlowAnimation != nullptr) {
        _animation = exitSlowAnimation->Play(GetWorld());
    }
}

void SlowMotionController::ActivateInstant(float value) {
    Kill();
    engine::Time& time = GetWorld().GetTime();
    time.SetTimeScale(value);
    // The step shrinks with the scale, so physics still steps about as often per real second: 0.1
    // gives 0.002 s.
    time.SetFixedDeltaTime(value * DefaultFixedDeltaTime);
}

void SlowMotionController::ActivateInstant() {
    if (enterSlowAnimation == nullptr) {
        return;
    }
    engine::Time& time = GetWorld().GetTime();
    time.SetTimeScale(enterSlowAnimation->targetValue);
    time.SetFixedDeltaTime(enterSlowAnimation->targetValue * DefaultFixedDeltaTime);
}

void SlowMotionController::Reset() {
    // A tween still running would overwrite the normal values at its next update.
    Kill();
    engine::Time& time = GetWorld().GetTime();
    time.SetTimeScale(1.0f);
    time.SetFixedDeltaTime(DefaultFixedDeltaTime);
}

void SlowMotionController::OnDestroy() {
    // The tweens write the world's clock; they must not outlive the controller that owns it.
    Kill();
}

}  // namespace game

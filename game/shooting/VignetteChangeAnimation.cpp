/*
 * Flashes the vignette of one post-processing volume. Creation settles which volume that is, and
 * Execute then drives its intensity from zero with a tween, stopping an earlier one first so that
 * two never write to the same volume.
 */
#include "game/shooting/VignetteChangeAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void VignetteChangeAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetIntensity, {0.0, 1.0});
    LONGSHOT_FIELD(fields, duration, {0.0, 1e3});
    LONGSHOT_FIELD(fields, ease);
    LONGSHOT_FIELD(fields, postProcessingVolume);
}

void VignetteChangeAnimation::OnCreate() {
    _vignette = postProcessingVolume.Get() != nullptr
                    ? postProcessingVolume.Get()
                    : Object().GetComponentInChildren<engine::PostProcessVolume>();
}

void VignetteChangeAnimation::Execute() {
    _currentTween.Kill();
    engine::PostProcessVolume* volume = _vignette.Get();
    if (volume == nullptr) {
        return;
    }
    volume->vignetteEnabled = true;
    volume->SetVignetteIntensity(0.0f);
    // Two yoyo loops are one trip up and one back, so a duration of 0.15 makes a flash of 0.3
    // seconds. The link ties the tween to the volume, whose raw pointer both lambdas hold.
    _currentTween = GetWorld()
                        .Get<engine::Tweens>()
                        .FloatTo([volume] { return volume->vignetteIntensity; },
                                 [volume](float value) { volume->SetVignetteIntensity(value); },
                                 targetIntensity, duration)
                        .SetEase(ease)
                        .SetLoops(2, engine::LoopType::Yoyo)
                        .SetLink(*volume);
}

}  // namespace game

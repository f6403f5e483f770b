#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class PostProcessVolume;
}

namespace game {

// The red flash when the player is hit: the vignette to `targetIntensity` and back to 0.
class VignetteChangeAnimation : public engine::Component {
public:
    static constexpr const char* TypeName = "VignetteChangeAnimation";

    float targetIntensity = 0.45f;
    float duration = 0.15f;
    engine::Ease ease = engine::Ease::EaseOutQuad;
    engine::Ref<engine::PostProcessVolume> postProcessingVolume;

    void Reflect(engine::Fields& fields) override;

    void Execute();
    bool IsPlaying() const { return _currentTween.IsActive(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::PostProcessVolume> _vignette;
    engine::Tween _currentTween;
};

}  // namespace game

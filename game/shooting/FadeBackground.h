#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/shooting/IFadeBackground.h"

namespace engine {
class Image;
}

namespace game {

// A full-screen image that fades in behind the victory and game-over panels.
class FadeBackground : public engine::Component, public IFadeBackground {
public:
    static constexpr const char* TypeName = "FadeBackground";

    float fadeDuration = 0.5f;
    float targetValue = 0.6f;
    engine::Ease easing = engine::Ease::Linear;
    // Defaults to the first image on this object or below.
    engine::Ref<engine::Image> background;

    void Reflect(engine::Fields& fields) override;

    engine::Tween Show() override;

protected:
    void OnCreate() override;
};

}  // namespace game

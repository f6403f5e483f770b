/*
 * Fades a background image from clear to a set opacity and hands the tween to the caller, who can
 * wait on it or chain to it.
 */
#include "game/shooting/FadeBackground.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiFades.h"
#include "engine/ui/Image.h"

namespace game {

void FadeBackground::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, fadeDuration, {0.0, 1e3});
    LONGSHOT_FIELD(fields, targetValue, {0.0, 1.0});
    LONGSHOT_FIELD(fields, easing);
    LONGSHOT_FIELD(fields, background);
}

void FadeBackground::OnCreate() {
    if (background.Get() == nullptr) {
        background = Object().GetComponentInChildren<engine::Image>(true);
    }
}

// The object is activated even when no image is found; the caller then gets an empty tween.
engine::Tween FadeBackground::Show() {
    Object().SetActive(true);
    engine::Image* image = background.Get();
    if (image == nullptr) {
        return {};
    }
    // Starting from zero makes a repeated Show fade in again from clear.
    image->color.a = 0.0f;
    return engine::FadeImage(GetWorld().Get<engine::Tweens>(), *image, targetValue, fadeDuration)
        .SetEase(easing);
}

}  // namespace game

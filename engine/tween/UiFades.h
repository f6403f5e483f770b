#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Tweens;
class Graphic;

// Colour and alpha tweens of UI graphics. The graphic is each tween's target, so the tween dies quietly
// with it and Tweens::Kill(graphic) stops it.
Tween FadeGraphic(Tweens& tweens, Graphic& graphic, float alpha, float duration);
Tween ColorGraphic(Tweens& tweens, Graphic& graphic, const Color& color, float duration);

inline Tween FadeImage(Tweens& tweens, Image& image, float alpha, float duration) {
    return FadeGraphic(tweens, image, alpha, duration);
}
inline Tween ColorImage(Tweens& tweens, Image& image, const Color& color, float duration) {
    return ColorGraphic(tweens, image, color, duration);
}
inline Tween FadeText(Tweens& tweens, Text& text, float alpha, float duration) {
    return FadeGraphic(tweens, text, alpha, duration);
}
inline Tween ColorText(Tweens& tweens, Text& text, const Color& color, float duration) {
    return ColorGraphic(tweens, text, color, duration);
}

}  // namespace engine

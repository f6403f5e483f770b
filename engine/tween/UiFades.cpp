#include "engine/tween/UiFades.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The tween's target is the graphic, so these raw pointers are never used after it died.
auto GetterOf(Graphic& graphic) {
    return [g = &graphic] { return g->color; };
}
auto SetterOf(Graphic& graphic) {
    return [g = &graphic](const Color& value) { g->SetColor(value); };
}

}  // namespace

Tween FadeGraphic(Tweens& tweens, Graphic& graphic, float alpha, float duration) {
    return tweens.AlphaTo(GetterOf(graphic), SetterOf(graphic), alpha, duration).SetTarget(graphic);
}

Tween ColorGraphic(Tweens& tweens, Graphic& graphic, const Color& color, float duration) {
    return tweens.ColorTo(GetterOf(graphic), SetterOf(graphic), color, duration).SetTarget(graphic);
}

}  // namespace engine

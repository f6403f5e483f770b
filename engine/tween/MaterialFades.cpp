/*
 * Builds tweens that read and write a colour on a renderer's material. Each passes a getter and a
 * setter to Tweens and ties the result to the renderer as its target.
 */
#include "engine/tween/MaterialFades.h"

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The renderer is each tween's target, so the raw pointers below are never used after it died.
Tween FadeMaterial(Tweens& tweens, MeshRenderer& renderer, float alpha, float duration) {
    MeshRenderer* target = &renderer;
    return tweens
        .AlphaTo([target] { return target->GetMaterial().color; },
                 [target](const Color& value) { target->GetMaterial().color = value; }, alpha, duration)
        .SetTarget(renderer);
}

Tween ColorMaterial(Tweens& tweens, MeshRenderer& renderer, std::string_view name, const Color& color,
                    float duration) {
    MeshRenderer* target = &renderer;
    // Each lambda owns a string copy of the name, because the view may point at text that is gone
    // when the tween runs.
    return tweens
        .ColorTo([target, key = std::string(name)] { return target->GetMaterial().GetColor(key); },
                 [target, key = std::string(name)](const Color& value) {
                     target->GetMaterial().SetColor(key, value);
                 },
                 color, duration)
        .SetTarget(renderer);
}

}  // namespace engine

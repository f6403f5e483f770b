#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens;
class MeshRenderer;

// Colour and alpha tweens of what a renderer draws with. They change the renderer's own copy of its
// material (so other objects sharing the asset keep theirs) and die with the renderer.
Tween FadeMaterial(Tweens& tweens, MeshRenderer& renderer, float alpha, float duration);
// `name` is a colour the shaders know ("_Color" for the main one, "_RimColor", ...).
Tween ColorMaterial(Tweens& tweens, MeshRenderer& renderer, std::string_view name, const Color& color,
                    float duration);

}  // namespace engine

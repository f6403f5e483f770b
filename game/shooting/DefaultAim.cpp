/*
 * Switches the crosshair image between two configured colours; nothing restores the clear colour
 * by itself, and without an image both calls do nothing.
 */
#include "game/shooting/DefaultAim.h"

#include "engine/core/Fields.h"

namespace game {

void DefaultAim::Reflect(engine::Fields& fields) {
    fields("highlightColor", highlightColor)("clearColor", clearColor)("aim", aim);
}

void DefaultAim::Highlight() {
    if (engine::Image* image = aim.Get()) {
        image->SetColor(highlightColor);
    }
}

void DefaultAim::Clear() {
    if (engine::Image* image = aim.Get()) {
        image->SetColor(clearColor);
    }
}

}  // namespace game

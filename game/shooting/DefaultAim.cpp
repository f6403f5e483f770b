/*
 * Tints the crosshair image and optionally swaps its sprite over a target; Highlight saves the
 * sprite that Clear later restores, so the two work as a pair.
 */
#include "game/shooting/DefaultAim.h"

#include "engine/core/Fields.h"

namespace game {

void DefaultAim::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, highlightColor);
    LONGSHOT_FIELD(fields, clearColor);
    LONGSHOT_FIELD(fields, aim);
    LONGSHOT_FIELD(fields, highlightSprite);
}

void DefaultAim::Highlight() {
    if (engine::Image* image = aim.Get()) {
        // Only the first Highlight saves the sprite; a repeated call would otherwise save the
        // highlight sprite as the one to restore.
        if (!_highlighted) {
            _clearSprite = image->sprite;
        }
        _highlighted = true;
        image->SetColor(highlightColor);
        if (!highlightSprite.empty()) {
            image->sprite = highlightSprite;
        }
    }
}

void DefaultAim::Clear() {
    if (engine::Image* image = aim.Get()) {
        if (_highlighted) {
            image->sprite = _clearSprite;
        }
        _highlighted = false;
        image->SetColor(clearColor);
    }
}

}  // namespace game

/*
 * Recolours one bar element and remembers the colour even when no image is bound, so that it can
 * be restored.
 */
#include "game/levels/LocationProgressPart.h"

#include "engine/core/Fields.h"

namespace game {

void LocationProgressPart::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Type);
    LONGSHOT_FIELD(fields, Image);
}

void LocationProgressPart::SetColor(engine::Color color) {
    _defaultColor = color;
    if (engine::Image* image = Image.Get()) {
        image->SetColor(color);
    }
}

}  // namespace game

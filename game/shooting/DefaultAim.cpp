#include "game/shooting/DefaultAim.h"

#include "engine/core/Fields.h"

namespace game {

void DefaultAim::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, highlightColor);
    LONGSHOT_FIELD(fields, clearColor);
    LONGSHOT_FIELD(fields, aim);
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

/*
 * Adds a level caption to the base panel: UpdateLevel(7) writes "LEVEL 7", or does nothing when no
 * text is assigned.
 */
#include "game/ui/SharedPanel.h"

#include <string>

#include "engine/core/Fields.h"

namespace game {

void SharedPanel::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, levelText);
}

void SharedPanel::UpdateLevel(int level) {
    if (engine::Text* text = levelText.Get()) {
        text->SetText("LEVEL " + std::to_string(level));
    }
}

}  // namespace game

#include "game/lobby/LobbyPanel.h"

#include "engine/core/Fields.h"

namespace game {

void LobbyPanel::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, shopButton);
    LONGSHOT_FIELD(fields, locationsProgressBar);
}

}  // namespace game

/*
 * Exposes the shared result-panel fields first, then the defeat screen's own restart button.
 */
#include "game/flow/GameOverPanel.h"

#include "engine/core/Fields.h"

namespace game {

void GameOverPanel::Reflect(engine::Fields& fields) {
    ReflectShared(fields);
    LONGSHOT_FIELD(fields, restartButton);
}

}  // namespace game

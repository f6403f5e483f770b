/*
 * Hands apiKey to the fields visitor when the component is reflected.
 */
#include "game/services/AttributionController.h"

#include "engine/core/Fields.h"

namespace game {

void AttributionController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, apiKey);
}

}  // namespace game

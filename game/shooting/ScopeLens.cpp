/*
 * Exposes the scope's field of view to content, within 1 to 179 degrees.
 */
#include "game/shooting/ScopeLens.h"

#include "engine/core/Fields.h"

namespace game {

void ScopeLens::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, fieldOfView, {1.0, 179.0});
}

}  // namespace game

/*
 * Adds DamagePoint and DamagePointVisual to the type registry that the caller passes in, which
 * must outlive the call.
 */
#include "game/shooting/HealthTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DamagePointVisual.h"

namespace game {

void RegisterHealthTypes(engine::TypeRegistry& types) {
    types.Register<DamagePoint>();
    types.Register<DamagePointVisual>();
}

}  // namespace game

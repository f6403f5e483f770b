/*
 * Registers the two damage-point component types with the engine's type registry, in one call.
 */
#include "game/shooting/DamageTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DamagePointVisual.h"

namespace game {

void RegisterDamageTypes(engine::TypeRegistry& types) {
    types.Register<DamagePoint>();
    types.Register<DamagePointVisual>();
}

}  // namespace game

#include "game/shooting/ShootingTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/InputHandler.h"

namespace game {

void RegisterShootingTypes(engine::TypeRegistry& types) {
    types.Register<InputHandler>();
    types.Register<DamageDistanceModifier>();
}

}  // namespace game

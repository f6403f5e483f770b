/*
 * Registers the shooting components with the type registry so that content can create them, and
 * leaves the final bullet's types to their own function, which must be called with the same
 * registry.
 */
#include "game/shooting/ShootingTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/FinalBulletTypes.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/LastShotHint.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootControllerSniper.h"

namespace game {

void RegisterShootingTypes(engine::TypeRegistry& types) {
    types.Register<InputHandler>();
    types.Register<LastShotHint>();
    types.Register<DamageDistanceModifier>();
    types.Register<ShootControllerSniper>();
    types.Register<ShootController>();
    RegisterFinalBulletTypes(types);
}

}  // namespace game

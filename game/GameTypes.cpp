/*
 * Fills one type registry with the game's classes, area by area. The foundation classes and
 * RoutineRunner are registered here directly, while the other groups are delegated to a register
 * function of their own area. The same registry reference passes through every call, so all groups
 * land in one place.
 */
#include "game/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/RoutineRunner.h"
#include "game/foundation/Empty.h"
#include "game/foundation/FinderTypes.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PoolObject.h"
#include "game/foundation/PoolObjectsCreator.h"
#include "game/foundation/PoolObjectsHolder.h"
#include "game/levels/LevelsTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/shooting/AimTypes.h"
#include "game/shooting/GunTypes.h"
#include "game/shooting/HealthTypes.h"
#include "game/shooting/ShootingTypes.h"
#include "game/ui/WidgetTypes.h"
#include "game/units/UnitsTypes.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    // Foundation.
    types.Register<Empty>();
    types.Register<PoolObject>();
    types.Register<PoolManager>();
    types.Register<PoolObjectsHolder>();
    types.Register<PoolObjectsCreator>();
    // From here the groups with their own function take over; a new type in such a group belongs
    // in that function rather than in this list.
    RegisterEffectTypes(types);
    RegisterFinderTypes(types);
    // Units.
    RegisterUnitsTypes(types);
    // Flow.
    types.Register<RoutineRunner>();
    RegisterFlowTypes(types);
    // Shooting.
    RegisterShootingTypes(types);
    RegisterGunTypes(types);
    RegisterAimTypes(types);
    RegisterHealthTypes(types);
    // Levels and progression.
    RegisterLevelsTypes(types);
    // Services and widgets.
    RegisterServicesTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace game

/*
 * Adds the unit types to the registry it is given, some one by one and others through group
 * functions that each add a related set. It keeps no state of its own.
 */
#include "game/units/UnitsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/units/AnimationController.h"
#include "game/units/AnimationEventTrigger.h"
#include "game/units/BossPainter.h"
#include "game/units/BossTypes.h"
#include "game/units/BossesSpawner.h"
#include "game/units/CharacterPoints.h"
#include "game/units/CurvePath.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "game/units/EnemiesSpawner.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemyPainter.h"
#include "game/units/EnemyTypes.h"
#include "game/units/MoverTypes.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/StateMachine.h"
#include "game/units/VictimTypes.h"

namespace game {

void RegisterUnitsTypes(engine::TypeRegistry& types) {
    // Group functions receive the same registry by reference, so their types land beside those
    // registered directly here.
    RegisterRagdollTypes(types);
    types.Register<Player>();
    types.Register<CharacterPoints>();
    types.Register<AnimationController>();
    types.Register<EnemyAnimator>();
    types.Register<EnemyPainter>();
    types.Register<AnimationEventTrigger>();
    // Names the base class alone; a subclass such as SingleEnemyStateMachine has its own TypeName
    // and is not named by this call.
    types.Register<StateMachine>();
    types.Register<NavMeshMovement>();
    types.Register<EnemiesSpawner>();
    types.Register<EnemiesHolder>();
    types.Register<BossesSpawner>();
    types.Register<EnemiesManager>();
    RegisterMoverTypes(types);
    RegisterEnemyTypes(types);
    RegisterBossTypes(types);
    RegisterVictimTypes(types);
    types.Register<CurvePath>();
    types.Register<BossPainter>();
}

}  // namespace game

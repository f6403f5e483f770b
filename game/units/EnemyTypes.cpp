/*
 * Registers the single enemy's settings asset, components and logic states with the type registry.
 * Assets, components and states each go in through a different call.
 */
#include "game/units/EnemyTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "game/units/AttackEnemyState.h"
#include "game/units/DeathEnemyState.h"
#include "game/units/EnemySettings.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/IdleEnemyState.h"
#include "game/units/IdleShootingEnemyState.h"
#include "game/units/MoveToPlayerEnemyState.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<EnemySettings>();
    types.Register<SingleEnemyStateMachine>();
    types.Register<SingleEnemy>();
    types.Register<EnemyShootingController>();
    // States use the animation module's helper, not Register as the components do. A new enemy
    // state needs its own line here before content can name it.
    engine::RegisterStateBehaviour<IdleEnemyState>(types);
    engine::RegisterStateBehaviour<IdleShootingEnemyState>(types);
    engine::RegisterStateBehaviour<MoveToPlayerEnemyState>(types);
    engine::RegisterStateBehaviour<AttackEnemyState>(types);
    engine::RegisterStateBehaviour<DeathEnemyState>(types);
}

}  // namespace game

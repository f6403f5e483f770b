/*
 * Makes the boss's component types and the state types of its logic animator known to the type
 * registry by one call. It covers the controller, its state machine and helpers, the lose camera
 * and the finish zones. A new boss component or state has to be added to this list to be
 * registered with the rest.
 */
#include "game/units/BossTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "game/units/AttackBossState.h"
#include "game/units/AttackVictimBossState.h"
#include "game/units/BossAssistant.h"
#include "game/units/BossAttack.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/ComeBossState.h"
#include "game/units/DeathBossState.h"
#include "game/units/Finish.h"
#include "game/units/IdleBossState.h"
#include "game/units/LoseCamera.h"
#include "game/units/TargetFollowerWithNormalOffset.h"
#include "game/units/VictoryBossState.h"
#include "game/units/WaitForDeathBossState.h"
#include "game/units/WanderingBossState.h"

namespace game {

void RegisterBossTypes(engine::TypeRegistry& types) {
    types.Register<BossController>();
    types.Register<BossStateMachine>();
    types.Register<BossAttack>();
    types.Register<BossAssistant>();
    types.Register<TargetFollowerWithNormalOffset>();
    types.Register<LoseCamera>();
    types.Register<Finish>();
    // States are not registered like the components above: they go through the animation system's
    // own helper, which takes the same registry.
    engine::RegisterStateBehaviour<IdleBossState>(types);
    engine::RegisterStateBehaviour<WanderingBossState>(types);
    engine::RegisterStateBehaviour<ComeBossState>(types);
    engine::RegisterStateBehaviour<AttackBossState>(types);
    engine::RegisterStateBehaviour<AttackVictimBossState>(types);
    engine::RegisterStateBehaviour<WaitForDeathBossState>(types);
    engine::RegisterStateBehaviour<DeathBossState>(types);
    engine::RegisterStateBehaviour<VictoryBossState>(types);
}

}  // namespace game

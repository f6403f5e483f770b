#include "game/units/UnitsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/units/AnimationController.h"
#include "game/units/AnimationEventTrigger.h"
#include "game/units/CharacterPoints.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemyEventChannel.h"
#include "game/units/EnemyPainter.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/PlayerEventsChannel.h"
#include "game/units/RagdollController.h"
#include "game/units/StateMachine.h"

namespace game {

void RegisterUnitsTypes(engine::TypeRegistry& types) {
    RegisterRagdollTypes(types);
    types.RegisterAsset<EnemyEventChannel>();
    types.RegisterAsset<PlayerEventsChannel>();
    types.Register<Player>();
    types.Register<CharacterPoints>();
    types.Register<AnimationController>();
    types.Register<EnemyAnimator>();
    types.Register<EnemyPainter>();
    types.Register<AnimationEventTrigger>();
    types.Register<StateMachine>();
    types.Register<NavMeshMovement>();
}

}  // namespace game

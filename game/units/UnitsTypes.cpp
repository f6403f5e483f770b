#include "game/units/UnitsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/units/EnemyEventChannel.h"
#include "game/units/PlayerEventsChannel.h"
#include "game/units/RagdollController.h"

namespace game {

void RegisterUnitsTypes(engine::TypeRegistry& types) {
    RegisterRagdollTypes(types);
    types.RegisterAsset<EnemyEventChannel>();
    types.RegisterAsset<PlayerEventsChannel>();
}

}  // namespace game

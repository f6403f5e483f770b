/*
 * Registers the types of the common folder, assets and components through separate registry calls.
 * The base GunPartData is registered beside the three kinds derived from it.
 */
#include "game/common/CommonTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "game/common/Health.h"
#include "game/common/PlayerEventsChannel.h"

namespace game {

void RegisterCommonTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<GunPartData>();
    types.RegisterAsset<BaseGunPartData>();
    types.RegisterAsset<AimGunPartData>();
    types.RegisterAsset<PowerGunPartData>();
    types.RegisterAsset<GunPartsSet>();
    // The one component in this list, hence Register and not RegisterAsset.
    types.Register<Health>();
    types.RegisterAsset<EnemyEventChannel>();
    types.RegisterAsset<PlayerEventsChannel>();
    types.RegisterAsset<GameResultEventChannel>();
}

}  // namespace game

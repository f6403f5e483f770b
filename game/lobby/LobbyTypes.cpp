/*
 * Registers the gun-part asset classes and the catalogue that holds them, with each derived part
 * class registered separately from its base GunPartData.
 */
#include "game/lobby/LobbyTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/lobby/GunPartData.h"
#include "game/lobby/GunPartsSet.h"

namespace game {

void RegisterLobbyTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<GunPartData>();
    types.RegisterAsset<BaseGunPartData>();
    types.RegisterAsset<AimGunPartData>();
    types.RegisterAsset<PowerGunPartData>();
    types.RegisterAsset<GunPartsSet>();
}

}  // namespace game

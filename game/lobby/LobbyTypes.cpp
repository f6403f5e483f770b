/*
 * Adds the lobby's component classes to the engine's type registry in one call, made with a
 * registry the caller owns.
 */
#include "game/lobby/LobbyTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/lobby/GunPart.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/GunPlacePartTweenAnimation.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/LobbyGun.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/lobby/LobbyGunPoints.h"
#include "game/lobby/LobbyGunShooting.h"
#include "game/lobby/LobbyPanel.h"
#include "game/lobby/ShopController.h"
#include "game/lobby/ShopItemsDataProvider.h"
#include "game/lobby/ShopTab.h"

namespace game {

// Concrete classes are listed, so Lobby is here while its interface ILobby is not. A new lobby
// component needs its own line, or the registry will not know it from this call.
void RegisterLobbyTypes(engine::TypeRegistry& types) {
    types.Register<GunPart>();
    types.Register<GunPower>();
    types.Register<LobbyGunPoints>();
    types.Register<LobbyGun>();
    types.Register<LobbyGunHolder>();
    types.Register<GunPartsLoader>();
    types.Register<GunPlacePartTweenAnimation>();
    types.Register<GunPartMover>();
    types.Register<LobbyGunShooting>();
    types.Register<Lobby>();
    types.Register<LobbyPanel>();
    types.Register<GunPartsShopItemsDataProvider>();
    types.Register<ShopTab>();
    types.Register<ShopController>();
}

}  // namespace game

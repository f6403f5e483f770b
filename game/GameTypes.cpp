/*
 * Makes the game's types known to one registry by handing it to each folder's registration
 * function in turn. No type is named here: a new type belongs in its folder's function, and only a
 * new function needs a call added below.
 */
#include "game/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/common/CommonTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/levels/LevelsTypes.h"
#include "game/lobby/LobbyTypes.h"
#include "game/props/PropsTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/shooting/AimTypes.h"
#include "game/shooting/DamageTypes.h"
#include "game/shooting/GunTypes.h"
#include "game/shooting/ShootingTypes.h"
#include "game/ui/WidgetTypes.h"
#include "game/units/UnitsTypes.h"

namespace game {

// Each folder registers its own types, from the bottom layer up.
void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterCommonTypes(types);
    RegisterWidgetTypes(types);
    RegisterServicesTypes(types);
    RegisterUnitsTypes(types);
    // The shooting folder splits its types over four functions: this one, guns, aim and damage.
    RegisterShootingTypes(types);
    RegisterGunTypes(types);
    RegisterAimTypes(types);
    RegisterDamageTypes(types);
    RegisterPropsTypes(types);
    RegisterLevelsTypes(types);
    RegisterLobbyTypes(types);
    RegisterFlowTypes(types);
}

}  // namespace game

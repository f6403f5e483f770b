/*
 * Registers the components for aiming, zoom, crosshairs, recoil and the developer panel with the
 * type registry handed in, one template call per type.
 */
#include "game/shooting/AimTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/AimCamerasHolder.h"
#include "game/shooting/AimController.h"
#include "game/shooting/AimHighlighter.h"
#include "game/shooting/AimsView.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/DeveloperPanel.h"
#include "game/shooting/LookAtVirtualCamera.h"
#include "game/shooting/PovValueAimController.h"
#include "game/shooting/ScopeAim.h"
#include "game/shooting/ShootRecoil.h"
#include "game/shooting/WeaponPlace.h"
#include "game/shooting/ZoomButton.h"
#include "game/shooting/ZoomController.h"

namespace game {

// Types are passed as template arguments, so this function makes no component itself. A further
// aiming component needs its header included above and its own call here.
void RegisterAimTypes(engine::TypeRegistry& types) {
    types.Register<AimController>();
    types.Register<ZoomController>();
    types.Register<ZoomButton>();
    types.Register<AimsView>();
    types.Register<DefaultAim>();
    types.Register<ScopeAim>();
    types.Register<WeaponPlace>();
    types.Register<LookAtVirtualCamera>();
    types.Register<PovValueAimController>();
    types.Register<AimCamerasHolder>();
    types.Register<ShootRecoil>();
    types.Register<AimHighlighter>();
    types.Register<DeveloperPanel>();
}

}  // namespace game

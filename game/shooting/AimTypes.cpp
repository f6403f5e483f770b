/*
 * Registers the aiming types and a group of ui types in one call. All of them go through Register;
 * no assets are added here.
 */
#include "game/shooting/AimTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/AimCamerasHolder.h"
#include "game/shooting/AimController.h"
#include "game/shooting/AimHighlighter.h"
#include "game/shooting/AimsView.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/LookAtVirtualCamera.h"
#include "game/shooting/PovValueAimController.h"
#include "game/shooting/ScopeAim.h"
#include "game/shooting/ShootRecoil.h"
#include "game/shooting/WeaponPlace.h"
#include "game/shooting/ZoomButton.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/AnchoredPositionClamp.h"
#include "game/ui/DeveloperPanel.h"
#include "game/ui/SnapPoint.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "game/ui/TargetDirectionMark.h"
#include "game/ui/TargetsDirectionController.h"

namespace game {

void RegisterAimTypes(engine::TypeRegistry& types) {
    // AimRecoil has no entry: it is a plain class that AimController holds by value, not a
    // component.
    types.Register<AimController>();
    types.Register<ZoomController>();
    types.Register<ZoomButton>();
    types.Register<AimsView>();
    types.Register<DefaultAim>();
    types.Register<ScopeAim>();
    types.Register<WeaponPlace>();
    types.Register<LookAtVirtualCamera>();
    types.Register<PovValueAimController>();
    // Has no behaviour, yet needs its entry like the others if content is to use it as a marker.
    types.Register<AimCamerasHolder>();
    types.Register<ShootRecoil>();
    types.Register<AimHighlighter>();
    // SnapPointUI and some other ui types have no include of the same name above, so check what a
    // header declares before removing it.
    types.Register<SnapPointUI>();
    types.Register<SnapPointWorldToUI>();
    types.Register<SnapUiToWorldPoint>();
    types.Register<SnapUiToWorldPosition>();
    types.Register<BoundsAnchoredPositionClamp>();
    types.Register<RadiusAnchoredPositionClamp>();
    types.Register<TargetDirectionMark>();
    types.Register<TargetsDirectionController>();
    types.Register<DeveloperPanel>();
}

}  // namespace game

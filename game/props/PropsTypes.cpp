/*
 * Makes the prop components known to the type registry it is given and keeps no state of its own.
 * A new prop component needs both its include and its line here.
 */
#include "game/props/PropsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/props/CarInteractiveObject.h"
#include "game/props/DestructivePart.h"
#include "game/props/ExplodableObject.h"
#include "game/props/ExplosionBarrel.h"
#include "game/props/ExplosionChick.h"
#include "game/props/FallenInteractiveObject.h"
#include "game/props/FallenObjectPart.h"
#include "game/props/InteractableProp.h"
#include "game/props/InteractiveObject.h"
#include "game/props/LandingTrigger.h"
#include "game/props/PlaneFalling.h"
#include "game/props/PlaneInteractive.h"
#include "game/props/RoadColliderPicker.h"

namespace game {

// PropEvents has no entry because it is not a component: the props reach it through
// World::ClassWide. LandingTrigger has one although it carries no data, since other props look it
// up as a component on the objects they touch.
void RegisterPropsTypes(engine::TypeRegistry& types) {
    types.Register<ExplosionBarrel>();
    types.Register<ExplodableObject>();
    types.Register<ExplosionChick>();
    types.Register<InteractableProp>();
    types.Register<InteractiveObject>();
    types.Register<PlaneFalling>();
    types.Register<PlaneInteractive>();
    types.Register<DestructivePart>();
    types.Register<FallenInteractiveObject>();
    types.Register<FallenObjectPart>();
    types.Register<LandingTrigger>();
    types.Register<CarInteractiveObject>();
    types.Register<RoadColliderPicker>();
}

}  // namespace game

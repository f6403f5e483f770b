/*
 * Makes the movement and path components known to the type registry, one Register call per type.
 * MoveTweenAnimation is absent because it is a plain struct held as a field, not a component.
 */
#include "game/units/MoverTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/units/CompleteEffect.h"
#include "game/units/CurvePathFollower.h"
#include "game/units/MoveBetweenPoints.h"
#include "game/units/MoveFollower.h"
#include "game/units/MoveInDirection.h"
#include "game/units/MoveToTargetPosition.h"
#include "game/units/PathFollower.h"
#include "game/units/PointsArray.h"
#include "game/units/PointsPathFollower.h"
#include "game/units/RotationReset.h"
#include "game/units/ShowWithAnimation.h"
#include "game/units/WanderBetweenPoints.h"

namespace game {

// A new mover needs both its include and a Register line here. The caller owns the registry, which
// is used just for the length of the call.
void RegisterMoverTypes(engine::TypeRegistry& types) {
    types.Register<PathFollower>();
    types.Register<CurvePathFollower>();
    types.Register<MoveToTargetPosition>();
    types.Register<WanderBetweenPoints>();
    types.Register<PointsArray>();
    types.Register<PointsPathFollower>();
    types.Register<MoveBetweenPoints>();
    types.Register<MoveFollower>();
    types.Register<MoveInDirection>();
    types.Register<RotationReset>();
    types.Register<ShowWithAnimation>();
    types.Register<CompleteEffect>();
}

}  // namespace game

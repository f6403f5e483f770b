/*
 * Adds the bezier path asset to the type registry it is given.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/BezierPath.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& types) {
    types.RegisterAsset<BezierPath>();
}

}  // namespace engine

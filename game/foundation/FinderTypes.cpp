/*
 * Registers the finder asset classes with the type registry, which lets content refer to them.
 * OverlapFinder, the base of the box overlap finder, is not registered itself. A new finder class
 * needs its own include and line here before content can name it.
 */
#include "game/foundation/FinderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/foundation/BoxCastFinder.h"
#include "game/foundation/BoxOverlapFinder.h"
#include "game/foundation/InRadiusFinder.h"
#include "game/foundation/InViewFinder.h"
#include "game/foundation/RaycastFinder.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/foundation/SphereOverlapFinder.h"

namespace game {

void RegisterFinderTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<RaycastFinder>();
    types.RegisterAsset<SphereCastFinder>();
    types.RegisterAsset<BoxCastFinder>();
    types.RegisterAsset<SphereOverlapFinder>();
    types.RegisterAsset<BoxOverlapFinder>();
    types.RegisterAsset<InRadiusFinder>();
    types.RegisterAsset<InViewFinder>();
}

}  // namespace game

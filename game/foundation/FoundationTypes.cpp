/*
 * Registers the plain components directly and passes the same registry on to the effect and finder
 * registration functions.
 */
#include "game/foundation/FoundationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/foundation/Empty.h"
#include "game/foundation/FinderTypes.h"
#include "game/foundation/PoolAnimation.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PoolObject.h"
#include "game/foundation/PoolObjectsCreator.h"
#include "game/foundation/PoolObjectsHolder.h"

namespace game {

// A new pool component needs its own line here, while a new finder asset belongs in
// RegisterFinderTypes.
void RegisterFoundationTypes(engine::TypeRegistry& types) {
    types.Register<Empty>();
    types.Register<PoolObject>();
    types.Register<PoolManager>();
    types.Register<PoolObjectsHolder>();
    types.Register<PoolObjectsCreator>();
    types.Register<PoolAnimation>();
    RegisterEffectTypes(types);
    RegisterFinderTypes(types);
}

}  // namespace game

/*
 * Registers the navigation asset and components in one place, so a type added to navigation must
 * be added here before content can name it.
 */
#include "engine/nav/NavTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSettings.h"
#include "engine/nav/NavSource.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& types) {
    types.RegisterAsset<NavSettings>();
    types.Register<NavMeshSurface>();
    types.Register<NavMeshAgent>();
    types.Register<NavMeshObstacle>();
    types.Register<NavSource>();
    types.Register<NavAreaVolume>();
}

}  // namespace engine

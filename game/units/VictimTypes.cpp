/*
 * Registers the victim, its navmesh wandering and the holder that activates victims and finds the
 * nearest one.
 */
#include "game/units/VictimTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/units/Victim.h"
#include "game/units/VictimRandomNavMeshWandering.h"
#include "game/units/VictimsHolder.h"

namespace game {

void RegisterVictimTypes(engine::TypeRegistry& types) {
    types.Register<Victim>();
    types.Register<VictimRandomNavMeshWandering>();
    types.Register<VictimsHolder>();
}

}  // namespace game

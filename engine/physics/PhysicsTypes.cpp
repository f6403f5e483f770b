/*
 * Registers four collider classes, the rigid body and three joint classes with the given registry,
 * one call per concrete class, so a further physics component needs its own line here to be
 * included.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<BoxCollider>();
    types.Register<SphereCollider>();
    types.Register<CapsuleCollider>();
    types.Register<MeshCollider>();
    types.Register<Rigidbody>();
    types.Register<CharacterJoint>();
    types.Register<HingeJoint>();
    types.Register<FixedJoint>();
}

}  // namespace engine

/*
 * Adds the virtual camera rig's component classes to the registry the caller passes in, one
 * Register call per class, so a new rig component needs its own line here.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Register<VirtualCamera>();
    types.Register<CameraBrain>();
    types.Register<DollyPath>();
    types.Register<ImpulseSource>();
    types.Register<ImpulseListener>();
}

}  // namespace engine

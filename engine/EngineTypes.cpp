/*
 * Puts the engine's type registration behind one call: the project settings asset is added
 * directly, then the same registry is passed to one function per engine area, so a new area needs
 * its own call here to be included.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/sdk/SdkTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.RegisterAsset<ProjectSettings>();
    RegisterNavTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    RegisterAudioTypes(types);
    RegisterAnimTypes(types);
    RegisterTweenTypes(types);
    RegisterCameraTypes(types);
    RegisterSdkTypes(types);
}

}  // namespace engine

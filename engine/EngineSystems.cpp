#include "engine/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/SceneLoading.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Impulses.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderWarmup.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"  // UiSystem's implicit destructor needs its canvases whole
#include "engine/ui/UiSystem.h"

namespace engine {

void BuildEngineSystems(World& world, const EngineSystemsOptions& options) {
    // Plain state first: the systems after it read the screen and the render lists.
    world.Emplace<Screen>();
    world.Emplace<RenderSettings>();
    world.Emplace<RenderWorld>();
    world.Emplace<MeshLibrary>();
    world.Emplace<ShaderWarmup>(world);
    // Then the systems in the order their phases run. The UI keeps a reference to the input.
    world.Emplace<Input>(world);
    world.Emplace<UiSystem>(world);
    if (options.debugLines) {
        world.Emplace<DebugLines>(world);
    }
    world.Emplace<Physics>(world);
    world.Emplace<NavigationService>(world);
    world.Emplace<Timers>(world);
    world.Emplace<Tweens>(world);
    world.Emplace<AnimationSystem>(world);
    world.Emplace<CameraRig>();
    world.Emplace<Impulses>(world);
    world.Emplace<Audio>(world);
    // Last, so it goes first: a scene it is still building leaves the systems as it is torn down.
    world.Emplace<SceneLoading>(world);
}

}  // namespace engine

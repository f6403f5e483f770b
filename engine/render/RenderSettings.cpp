/*
 * Copies the component's settings over the world's whole RenderSettings each time it is enabled.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace engine {

void SceneEnvironment::OnEnable() {
    GetWorld().Get<RenderSettings>() = settings;
}

}  // namespace engine

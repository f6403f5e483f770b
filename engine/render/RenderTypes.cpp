/*
 * Makes the render types known to the type registry, so that content can use them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpatterSet.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// Components go through Register, while materials and render textures are assets and go through
// RegisterAsset. A new render type needs its line here before the registry knows it.
void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<Camera>();
    types.Register<MeshRenderer>();
    types.Register<DirectionalLight>();
    types.Register<PostProcessVolume>();
    types.Register<SceneEnvironment>();
    types.Register<ParticleSystem>();
    types.Register<TrailRenderer>();
    types.Register<SpatterSet>();
    types.RegisterAsset<Material>();
    types.RegisterAsset<RenderTexture>();
}

}  // namespace engine

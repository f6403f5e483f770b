#pragma once

namespace engine {

class TypeRegistry;

// Cameras, renderers, effects, lights, volumes, materials and render textures, for content.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine

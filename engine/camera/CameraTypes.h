#pragma once

namespace engine {

class TypeRegistry;

// The virtual-camera rig's components, by their content names.
void RegisterCameraTypes(TypeRegistry& types);

}  // namespace engine

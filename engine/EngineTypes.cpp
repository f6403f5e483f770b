#include "engine/EngineTypes.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.RegisterAsset<ProjectSettings>();
}

}  // namespace engine

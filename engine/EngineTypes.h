#pragma once

namespace engine {

class TypeRegistry;

// Every component and asset type the engine itself offers to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine

#pragma once

namespace engine {

class TypeRegistry;

// The UI's component and asset types for content.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine

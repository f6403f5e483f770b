#pragma once

namespace engine {

class TypeRegistry;

// The SDK stand-ins' content types.
void RegisterSdkTypes(TypeRegistry& types);

}  // namespace engine

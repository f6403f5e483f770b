#pragma once

namespace engine {

class TypeRegistry;

// The navigation components and assets content may name.
void RegisterNavTypes(TypeRegistry& types);

}  // namespace engine

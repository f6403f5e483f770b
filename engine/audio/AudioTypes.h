#pragma once

namespace engine {

class TypeRegistry;

// The audio component types for content.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine

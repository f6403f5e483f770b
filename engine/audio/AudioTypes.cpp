/*
 * Adds AudioSource, the only type registered here, to the given registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioSource>();
}

}  // namespace engine

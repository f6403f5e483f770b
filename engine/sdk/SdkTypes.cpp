/*
 * Registers AdNetworkSettings with the type registry as an asset type.
 */
#include "engine/sdk/SdkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/sdk/AdNetworkSettings.h"

namespace engine {

void RegisterSdkTypes(TypeRegistry& types) {
    types.RegisterAsset<AdNetworkSettings>();
}

}  // namespace engine

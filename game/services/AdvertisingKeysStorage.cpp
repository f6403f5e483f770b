/*
 * Lists the advertising keys' fields and looks up an ad unit by its type.
 */
#include "game/services/AdvertisingKeysStorage.h"

namespace game {

void AdvertisingKeysStorage::Reflect(engine::Fields& fields) {
    fields("SdkKey", SdkKey)("AndroidKeys", AndroidKeys)("IOSKeys", IOSKeys);
}

std::string AdvertisingKeysStorage::GetKey(AdvertisingType type) const {
    for (const AdvertisingKey& key : AndroidKeys) {
        // The first match wins when a type is listed twice.
        if (key.type == type) {
            return key.id;
        }
    }
    return {};
}

}  // namespace game

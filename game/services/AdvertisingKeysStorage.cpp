/*
 * Loads the advertising keys through reflection and looks up an ad unit by its kind.
 */
#include "game/services/AdvertisingKeysStorage.h"

namespace game {

void AdvertisingKeysStorage::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, SdkKey);
    LONGSHOT_FIELD(fields, AndroidKeys);
    LONGSHOT_FIELD(fields, IOSKeys);
}

std::string AdvertisingKeysStorage::GetKey(AdvertisingType type) const {
    // The first entry of the type wins, so later duplicates are not reached.
    for (const AdvertisingKey& key : AndroidKeys) {
        if (key.type == type) {
            return key.id;
        }
    }
    return {};
}

}  // namespace game

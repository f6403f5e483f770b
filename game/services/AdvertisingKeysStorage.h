#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "game/services/AdvertisingType.h"

namespace game {

// One ad unit of a platform: which kind of advert, and its identifier.
struct AdvertisingKey {
    AdvertisingType type = AdvertisingType::None;
    std::string id;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, type);
        LONGSHOT_FIELD(fields, id);
    }
};

// The SDK account key and the ad-unit identifiers, per platform (content/settings/Advertising.json).
class AdvertisingKeysStorage : public engine::Asset {
public:
    static constexpr const char* TypeName = "AdvertisingKeysStorage";

    std::string SdkKey;
    std::vector<AdvertisingKey> AndroidKeys;
    std::vector<AdvertisingKey> IOSKeys;

    void Reflect(engine::Fields& fields) override;

    // The Android unit for `type`, or the empty string when there is none.
    std::string GetKey(AdvertisingType type) const;
};

}  // namespace game

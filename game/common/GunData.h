#pragma once

#include <cstdint>

#include "engine/core/FieldMacro.h"
#include "game/common/LobbyGunPartType.h"

namespace game {

// The assembled gun: the chosen catalogue index of each stored part kind. Stored as JSON under its type
// name.
struct GunData {
    static constexpr const char* TypeName = "GunData";

    std::int32_t GunId = 0;
    std::int32_t AimId = 0;
    std::int32_t PowerId = 0;

    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, GunId);
        LONGSHOT_FIELD(fields, AimId);
        LONGSHOT_FIELD(fields, PowerId);
    }
    bool operator==(const GunData&) const = default;

    // The index chosen for `type`; 0 for the kinds that are not stored.
    int GetPartId(LobbyGunPartType type) const {
        switch (type) {
            case LobbyGunPartType::Gun:
                return GunId;
            case LobbyGunPartType::Aim:
                return AimId;
            case LobbyGunPartType::Power:
                return PowerId;
            default:
                return 0;
        }
    }
    // Kinds that are not stored are ignored.
    void SetIdByType(LobbyGunPartType type, int id) {
        switch (type) {
            case LobbyGunPartType::Gun:
                GunId = id;
                break;
            case LobbyGunPartType::Aim:
                AimId = id;
                break;
            case LobbyGunPartType::Power:
                PowerId = id;
                break;
            default:
                break;
        }
    }
};

}  // namespace game

#pragma once

#include "engine/core/FieldMacro.h"

namespace game {

// Progress towards the next unlockable item: items unlocked so far (those given at start included) and
// wins counted since the last unlock. Stored hex-encoded under its type name.
struct UnlockItemProgressionData {
    static constexpr const char* TypeName = "UnlockItemProgressionData";

    int ItemsUnlocked = 0;
    int Step = 0;

    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, ItemsUnlocked);
        LONGSHOT_FIELD(fields, Step);
    }
    bool operator==(const UnlockItemProgressionData&) const = default;
};

}  // namespace game

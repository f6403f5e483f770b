#pragma once

#include "engine/core/FieldMacro.h"

namespace game {

// Tries and goals on the current level, kept under "AttemptsData" until the level is completed.
struct AttemptsInfo {
    int Attempts = 0;
    int Goals = 0;
    // Seconds.
    float CompleteTime = 0.0f;

    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, Attempts);
        LONGSHOT_FIELD(fields, Goals);
        LONGSHOT_FIELD(fields, CompleteTime);
    }

    bool operator==(const AttemptsInfo&) const = default;
};

}  // namespace game

#pragma once

#include "engine/core/FieldMacro.h"

namespace game {

// One flag per axis, e.g. which axes a follower copies.
struct Vector3Bool {
    bool x = false;
    bool y = false;
    bool z = false;

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, x);
        LONGSHOT_FIELD(f, y);
        LONGSHOT_FIELD(f, z);
    }
};

}  // namespace game

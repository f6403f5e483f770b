/*
 * Holds the four edges of an area as floats, zero by default, and passes them to a field visitor.
 */
#pragma once

#include "engine/core/FieldMacro.h"

namespace game {

// Edges of a screen-space area.
struct ScreenBounds {
    float Top = 0.0f;
    float Bot = 0.0f;
    float Right = 0.0f;
    float Left = 0.0f;

    ScreenBounds() = default;
    // All four are floats, so arguments in another order still compile.
    ScreenBounds(float top, float bot, float right, float left)
        : Top(top), Bot(bot), Right(right), Left(left) {}

    template <class F>
    void Reflect(F& f) {
        LONGSHOT_FIELD(f, Top);
        LONGSHOT_FIELD(f, Bot);
        LONGSHOT_FIELD(f, Right);
        LONGSHOT_FIELD(f, Left);
    }
};

}  // namespace game

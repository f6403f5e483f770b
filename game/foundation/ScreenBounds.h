/*
 * Plain holder of four edges that can be filled by constructor or through Reflect.
 */
#pragma once

namespace game {

// Edges of a screen-space area.
struct ScreenBounds {
    float Top = 0.0f;
    float Bot = 0.0f;
    float Right = 0.0f;
    float Left = 0.0f;

    ScreenBounds() = default;
    // All four arguments are floats, so a swapped pair still compiles; mind the order, with right
    // before left.
    ScreenBounds(float top, float bot, float right, float left)
        : Top(top), Bot(bot), Right(right), Left(left) {}

    template <class F>
    void Reflect(F& f) {
        f("Top", Top);
        f("Bot", Bot);
        f("Right", Right);
        f("Left", Left);
    }
};

}  // namespace game

#pragma once

namespace game {

// One flag per axis, e.g. which axes a follower copies.
struct Vector3Bool {
    bool x = false;
    bool y = false;
    bool z = false;

    template <class F>
    void Reflect(F& f) {
        f("x", x);
        f("y", y);
        f("z", z);
    }
};

}  // namespace game

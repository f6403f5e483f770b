#pragma once

#include <string_view>

#include "engine/anim/NameHash.h"

namespace engine {

// What a layer is playing, as read by game code.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // StringToHash("Walk")
    int fullPathHash = 0;   // StringToHash("Base Layer.Walk")
    int tagHash = 0;
    // Seconds one pass of the state takes at its own speed (the animator's speed not counted).
    float length = 0.0f;
    // Passes played: 0.5 halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0.0f;
    float speed = 1.0f;  // the state's speed including its parameter multiplier
    bool loop = false;

    bool IsName(std::string_view name) const {
        const int hash = StringToHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }
};

}  // namespace engine

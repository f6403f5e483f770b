#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// 32-bit FNV-1a of a name, as an int. Animator parameters and material properties are looked up by
// this id, so the same name must give the same id in every build and on every platform.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// 32-bit FNV-1a of a name, as an int: the id of animator parameters, states and tags (and of material
// properties). Fixed so that the same name gives the same id in every build and on every platform, and a
// parameter set by id and by name is the same parameter.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine

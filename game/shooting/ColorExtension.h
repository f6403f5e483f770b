#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace game {

// A colour in bytes, as pictures and vertex colours store it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color32&) const = default;
};

namespace ColorExtension {

constexpr Color32 SetAlpha(Color32 color, std::uint8_t value) {
    color.a = value;
    return color;
}

constexpr engine::Color SetAlpha(engine::Color color, float value) {
    color.a = value;
    return color;
}

}  // namespace ColorExtension

}  // namespace game

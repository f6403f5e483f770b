/*
 * A plain colour value with exact per-channel comparison and a few named constants; a default one
 * is opaque white.
 */
#pragma once

#include <cstdint>

namespace engine {

// A linear RGBA colour, 0..1 per channel.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    // Maps 0..255 onto 0..1, so 51 becomes 0.2; leaving out alpha gives an opaque colour.
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

}  // namespace engine

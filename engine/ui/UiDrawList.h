#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RenderTexture;

// Which texture a UI quad samples. Atlases are CPU buffers the renderer uploads (UiSystem holds them);
// Picture is a camera's render texture, which the renderer looks up itself.
enum class UiTexture : std::uint8_t { Sprites, Font, Picture };

// One quad of the UI, in draw order. Corners go bottom-left, bottom-right, top-right, top-left (a quad may
// be any convex four-sided shape, and a triangle repeats its last corner). Positions are screen pixels,
// origin bottom-left. A uv of (0, 0) is the first byte of the atlas buffer (its top-left texel). The
// colour multiplies the texel; `clip` is the scissor rectangle in screen pixels (Unbounded when none).
// Picture quads name their texture in `picture`, and their uvs are GL's: (0, 0) is its bottom-left.
struct UiQuad {
    std::array<glm::vec2, 4> positions{};
    std::array<glm::vec2, 4> uvs{};
    Color color;
    UiTexture texture = UiTexture::Sprites;
    UiRect clip = UiRect::Unbounded();
    const RenderTexture* picture = nullptr;
};

struct UiDrawList {
    std::vector<UiQuad> quads;

    void Clear() { quads.clear(); }
};

// A region of an atlas. `min` is the uv of the region's top-left texel corner, `max` its bottom-right.
struct UvRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    // The uv at a point given in the region's own 0..1 space with y upward.
    glm::vec2 At(glm::vec2 n) const { return {min.x + (max.x - min.x) * n.x, max.y + (min.y - max.y) * n.y}; }
};

}  // namespace engine

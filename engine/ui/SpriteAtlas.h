#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/VectorSprite.h"

namespace engine {

struct SpriteRegion {
    UvRect uv;
    glm::ivec2 size{0};
    float border = 0.0f;  // pixels kept unstretched at each edge by sliced images
};

// Vector sprites rasterised into one RGBA atlas (straight alpha). The first region is a white texel
// block that plain images without a sprite sample.
class SpriteAtlas {
public:
    struct Entry {
        std::string id;
        VectorShape shape;
    };

    SpriteAtlas();
    // Rebuilds the atlas from these shapes.
    void Build(const std::vector<Entry>& entries);

    const SpriteRegion* Find(std::string_view id) const;
    const SpriteRegion& White() const { return white_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Alpha of the texel at (x, y), y counted from the top row.
    std::uint8_t AlphaAt(int x, int y) const {
        return pixels_[static_cast<size_t>((y * width_ + x) * 4 + 3)];
    }

    // Coverage (0..1) of a shape at a point of a sprite of `size` pixels, y upward; used by the rasteriser.
    static float Coverage(const VectorShape& shape, glm::vec2 point);

private:
    SpriteRegion white_;
    std::map<std::string, SpriteRegion, std::less<>> regions_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine

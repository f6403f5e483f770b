#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace engine {

// One baked glyph. Offsets are from the pen on the baseline, in baked pixels with y upward.
struct Glyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float advance = 0.0f;
    UvRect uv;
    // False for blanks such as the space, which only advance the pen.
    bool visible = true;
};

// A TrueType font baked into a one-channel coverage atlas (Latin-1) at start-up. Text of any size
// scales the baked glyphs.
class FontAtlas {
public:
    static constexpr float BakeSize = 48.0f;

    // Reads and bakes the font; on failure `error` says why and the atlas stays empty.
    bool Load(const std::filesystem::path& path, std::string& error);
    bool Ok() const { return !glyphs_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

    // The glyph for a code point, '?' for one the font lacks; null when nothing is loaded.
    const Glyph* Find(char32_t codePoint) const;
    // Vertical metrics in baked pixels (descent is negative).
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major coverage, the first row is the top of the atlas.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // DejaVuSans in Debian's standard place, else where fontconfig finds it when that is a TrueType file.
    static std::filesystem::path FindDefaultFont();

private:
    std::filesystem::path path_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Decodes one UTF-8 code point at `index` and moves past it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(const std::string& text, std::size_t& index);

}  // namespace engine

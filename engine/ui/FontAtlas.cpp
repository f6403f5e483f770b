/*
 * Bakes a TrueType font into a coverage atlas and decodes the UTF-8 text that is drawn with it.
 * Load reads the file, packs the character ranges into the smallest atlas height that holds them,
 * then converts stb's packed data into y-up glyphs keyed by code point. NextCodePoint yields the
 * code points that Find looks up in that table, so Find returns null until a Load has succeeded.
 */
#include "engine/ui/FontAtlas.h"

#include <cstdio>
#include <fstream>
#include <iterator>

// The single place the TrueType rasteriser is compiled.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {

constexpr const char* StandardFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Range {
    int first;
    int count;
};
// Printable ASCII and Latin-1.
constexpr Range Ranges[] = {{32, 95}, {160, 96}};

bool IsTrueTypeFile(const std::filesystem::path& path) {
    // With the error code overload a missing or unreadable path answers false instead of throwing.
    std::error_code ec;
    const std::string ext = path.extension().string();
    return (ext == ".ttf" || ext == ".otf" || ext == ".TTF") && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::filesystem::path FontAtlas::FindDefaultFont() {
    // Debian's package puts the font in its standard place; asking fontconfig costs a process start, so
    // it is asked only where the font lives elsewhere.
    if (IsTrueTypeFile(StandardFontPath)) {
        return StandardFontPath;
    }
    // A fixed command with no outside input in it.
    if (FILE* pipe = popen("fc-match -f '%{file}' DejaVuSans 2>/dev/null", "r")) {
        std::string found;
        char buffer[512];
        // Each read takes at most 511 characters, so a longer path is joined over several passes.
        // The format prints no newline, so nothing has to be trimmed.
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            found += buffer;
        }
        pclose(pipe);
        if (!found.empty() && IsTrueTypeFile(found)) {
            return found;
        }
    }
    // Returned even though the check above failed: Load then reports an error that names this
    // path.
    return StandardFontPath;
}

bool FontAtlas::Load(const std::filesystem::path& path, std::string& error) {
    *this = FontAtlas();
    path_ = path;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open font file '" + path.string() + "'";
        return false;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The size test must come first, because stb reads the header without being told the buffer's
    // length.
    if (data.size() < 12 || stbtt_GetNumberOfFonts(data.data()) <= 0 ||
        stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        // Appended in steps: GCC 12 sees a false overlap in "'" + a temporary at -O2 (-Wrestrict).
        error = "'";
        error += path.string();
        error += "' is not a TrueType font";
        return false;
    }

    // The pack ranges hold raw pointers into these arrays, so each is sized before its pointer is
    // taken and not resized afterwards.
    std::vector<stbtt_packedchar> packed[std::size(Ranges)];
    std::vector<stbtt_pack_range> ranges;
    for (size_t r = 0; r < std::size(Ranges); ++r) {
        packed[r].resize(static_cast<size_t>(Ranges[r].count));
        stbtt_pack_range range{};
        range.font_size = BakeSize;
        range.first_unicode_codepoint_in_range = Ranges[r].first;
        range.num_chars = Ranges[r].count;
        range.chardata_for_range = packed[r].data();
        ranges.push_back(range);
    }
    bool baked = false;
    // Tries heights 512, 1024, 2048 and 4096 and stops at the first where every glyph fits. Each
    // try starts again from a zeroed buffer.
    for (int height = 512; height <= 4096 && !baked; height *= 2) {
        width_ = 1024;
        height_ = height;
        pixels_.assign(static_cast<size_t>(width_ * height_), 0);
        stbtt_pack_context context;
        if (stbtt_PackBegin(&context, pixels_.data(), width_, height_, 0, 1, nullptr) == 0) {
            break;
        }
        // Glyphs are rasterised at twice the resolution on both axes; the quads read back later
        // are still in BakeSize pixels.
        stbtt_PackSetOversampling(&context, 2, 2);
        baked = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(),
                                     static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&context);
    }
    if (!baked) {
        *this = FontAtlas();
        path_ = path;
        error = "could not bake '" + path.string() + "' into an atlas";
        return false;
    }

    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    // These come in unscaled font units; the same pixel height as the bake brings them into line
    // with the glyph offsets.
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, BakeSize);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(lineGap) * scale;

    for (size_t r = 0; r < std::size(Ranges); ++r) {
        for (int i = 0; i < Ranges[r].count; ++i) {
            // The pen restarts at zero for each glyph, so the x that stb leaves behind is the
            // advance itself. The last argument, 0, keeps positions fractional.
            float x = 0.0f;
            float y = 0.0f;
            stbtt_aligned_quad quad;
            stbtt_GetPackedQuad(packed[r].data(), width_, height_, i, &x, &y, &quad, 0);
            Glyph glyph;
            // stb works y-down from the baseline; ours is y-up.
            glyph.min = {quad.x0, -quad.y1};
            glyph.max = {quad.x1, -quad.y0};
            glyph.advance = x;
            glyph.uv.min = {quad.s0, quad.t0};
            glyph.uv.max = {quad.s1, quad.t1};
            const int code = Ranges[r].first + i;
            glyph.visible = stbtt_IsGlyphEmpty(&info, stbtt_FindGlyphIndex(&info, code)) == 0;
            glyphs_[static_cast<char32_t>(code)] = glyph;
        }
    }
    return true;
}

// A code point outside the baked ranges, such as U+20AC, gets the '?' glyph.
const Glyph* FontAtlas::Find(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) {
        return &it->second;
    }
    it = glyphs_.find(U'?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

// `index` must be inside the text. Every path moves it forward by at least one byte, so a loop
// over the text ends. Example: C3 A9 has lead bits 3, and (3 << 6) | 0x29 gives U+00E9.
char32_t NextCodePoint(const std::string& text, std::size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        ++index;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text uses up all that remains and reads as one U+FFFD.
    if (index + static_cast<size_t>(extra) >= text.size()) {
        index = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(index + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops at the offending byte, not past it, so it is decoded next as a lead: C3 41
            // gives U+FFFD, then 'A'.
            index += static_cast<size_t>(k);
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    index += static_cast<size_t>(extra) + 1;
    return code;
}

}  // namespace engine

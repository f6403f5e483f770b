#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct PlacedGlyph {
    const Glyph* glyph;
    float x;
    float size;
    Color color;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;
    float size = 0.0f;  // the largest size on the line
};

}  // namespace

void Text::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    fields("text", text)("fontSize", fontSize, {0.0, 10000.0})("alignment", alignment)("richText", richText)(
        "lineSpacing", lineSpacing, {0.0, 100.0});
}

void Text::Build(const UiBuildContext& context) {
    const FontAtlas& font = context.ui->Font();
    if (!font.Ok() || text.empty() || fontSize <= 0.0f) {
        return;
    }
    const std::vector<TextRun> runs = richText ? ParseRichText(text, fontSize, color)
                                               : std::vector<TextRun>{TextRun{text, fontSize, color}};

    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        const float k = run.size / FontAtlas::BakeSize;
        for (size_t i = 0; i < run.text.size();) {
            const char32_t code = NextCodePoint(run.text, i);
            Line& line = lines.back();
            line.size = std::max(line.size, run.size);
            if (code == U'\n') {
                lines.emplace_back();
                continue;
            }
            const Glyph* glyph = font.Find(code);
            if (glyph == nullptr) {
                continue;
            }
            line.glyphs.push_back(PlacedGlyph{glyph, line.width, run.size, run.color});
            line.width += glyph->advance * k;
        }
    }
    float blockHeight = 0.0f;
    for (Line& line : lines) {
        if (line.size <= 0.0f) {
            line.size = fontSize;
        }
        blockHeight += font.LineHeight() * line.size / FontAtlas::BakeSize * lineSpacing;
    }

    const UiRect& rect = context.rect;
    const glm::vec2 anchor = AnchorFraction(alignment);
    float top = rect.max.y - (rect.Height() - blockHeight) * (1.0f - anchor.y);
    for (const Line& line : lines) {
        const float lineScale = line.size / FontAtlas::BakeSize;
        const float baseline = top - font.Ascent() * lineScale;
        const float left = rect.min.x + (rect.Width() - line.width) * anchor.x;
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            if (!g.visible || g.max.x <= g.min.x || g.max.y <= g.min.y) {
                continue;  // spaces
            }
            const float k = placed.size / FontAtlas::BakeSize;
            const glm::vec2 low(left + placed.x + g.min.x * k, baseline + g.min.y * k);
            const glm::vec2 high(left + placed.x + g.max.x * k, baseline + g.max.y * k);
            const std::array<glm::vec2, 4> local = {low, glm::vec2(high.x, low.y), high,
                                                    glm::vec2(low.x, high.y)};
            const std::array<glm::vec2, 4> uvs = {glm::vec2(g.uv.min.x, g.uv.max.y), g.uv.max,
                                                  glm::vec2(g.uv.max.x, g.uv.min.y), g.uv.min};
            context.AddQuad(local, uvs, placed.color, UiTexture::Font);
        }
        top -= font.LineHeight() * lineScale * lineSpacing;
    }
}

}  // namespace engine

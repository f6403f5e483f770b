/*
 * Lays out a string and adds one quad per visible glyph. Build gets styled runs from the parser,
 * walks them once to measure each line, then walks them again to place the glyphs by the
 * alignment. Both walks have to treat newlines and missing glyphs alike, or the measured widths
 * and line indices would no longer match what is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    LONGSHOT_FIELD(fields, text);
    LONGSHOT_FIELD(fields, fontSize, {0.0, 10000.0});
    LONGSHOT_FIELD(fields, alignment);
    LONGSHOT_FIELD(fields, richText);
    LONGSHOT_FIELD(fields, lineSpacing, {0.0, 100.0});
}

// Colour is left out because the base class keeps its own copy of the built colour.
bool Text::FieldsChanged() const {
    return text != builtText_ || fontSize != builtFontSize_ || alignment != builtAlignment_ ||
           richText != builtRichText_ || lineSpacing != builtLineSpacing_;
}

void Text::Build(const UiBuildContext& context) {
    builtText_ = text;
    builtFontSize_ = fontSize;
    builtAlignment_ = alignment;
    builtRichText_ = richText;
    builtLineSpacing_ = lineSpacing;

    const FontAtlas& font = context.ui->Font();
    if (!font.Ok() || text.empty() || fontSize <= 0.0f) {
        return;
    }
    // The runs point into the parser's storage and last until its next call, so nothing may parse
    // again before the second pass ends. Each run already carries its colour.
    const std::span<const TextRun> runs =
        richText ? parser_.Parse(text, fontSize, color) : parser_.Plain(text, fontSize, color);

    // First pass: each line's width and size, which place it.
    lines_.clear();
    // There is at least one line from the start, so startLine can read the first entry even when
    // the runs hold no characters.
    lines_.emplace_back();
    for (const TextRun& run : runs) {
        const float k = run.size / FontAtlas::BakeSize;
        for (size_t i = 0; i < run.text.size();) {
            // NextCodePoint moves i forward itself, which is why the loop has no increment.
            const char32_t code = NextCodePoint(run.text, i);
            LineMetrics& line = lines_.back();
            // Done before the newline test, so a blank line takes its height from the run its
            // newline belongs to.
            line.size = std::max(line.size, run.size);
            if (code == U'\n') {
                lines_.emplace_back();
                continue;
            }
            const Glyph* glyph = font.Find(code);
            if (glyph == nullptr) {
                continue;
            }
            line.width += glyph->advance * k;
        }
    }
    float blockHeight = 0.0f;
    for (LineMetrics& line : lines_) {
        // Only a line with no characters at all gets here, such as the one after a trailing
        // newline.
        if (line.size <= 0.0f) {
            line.size = fontSize;
        }
        blockHeight += font.LineHeight() * line.size / FontAtlas::BakeSize * lineSpacing;
    }

    // Second pass: the glyph quads, line by line from the top.
    const UiRect& rect = context.rect;
    const glm::vec2 anchor = AnchorFraction(alignment);
    // Shares out the spare height by the anchor. For a rectangle from -50 to 50 and a block 60
    // high, an anchor.y of 1 starts at 50, 0.5 at 30 and 0 at 10. A block taller than the
    // rectangle spills over by the same shares.
    float top = rect.max.y - (rect.Height() - blockHeight) * (1.0f - anchor.y);
    size_t lineIndex = 0;
    float lineScale = 0.0f;
    float baseline = 0.0f;
    float left = 0.0f;
    float x = 0.0f;
    const auto startLine = [&] {
        const LineMetrics& line = lines_[lineIndex];
        lineScale = line.size / FontAtlas::BakeSize;
        // Taken from the line's largest size, so runs of different sizes share one baseline.
        baseline = top - font.Ascent() * lineScale;
        left = rect.min.x + (rect.Width() - line.width) * anchor.x;
        x = 0.0f;
    };
    startLine();
    for (const TextRun& run : runs) {
        const float k = run.size / FontAtlas::BakeSize;
        for (size_t i = 0; i < run.text.size();) {
            const char32_t code = NextCodePoint(run.text, i);
            if (code == U'\n') {
                // Has to come before startLine, which replaces lineScale: the step down uses the
                // height of the line just finished, as in blockHeight.
                top -= font.LineHeight() * lineScale * lineSpacing;
                ++lineIndex;
                startLine();
                continue;
            }
            const Glyph* found = font.Find(code);
            if (found == nullptr) {
                continue;
            }
            const Glyph& g = *found;
            if (g.visible && g.max.x > g.min.x && g.max.y > g.min.y) {  // not a space
                const glm::vec2 low(left + x + g.min.x * k, baseline + g.min.y * k);
                const glm::vec2 high(left + x + g.max.x * k, baseline + g.max.y * k);
                const std::array<glm::vec2, 4> local = {low, glm::vec2(high.x, low.y), high,
                                                        glm::vec2(low.x, high.y)};
                // The v values are swapped because the glyph's uv.min is its top edge, while the
                // quad's corners start at the bottom.
                const std::array<glm::vec2, 4> uvs = {glm::vec2(g.uv.min.x, g.uv.max.y), g.uv.max,
                                                      glm::vec2(g.uv.max.x, g.uv.min.y), g.uv.min};
                context.AddQuad(local, uvs, run.color, UiTexture::Font);
            }
            // Outside the visibility test, so spaces still move the pen.
            x += g.advance * k;
        }
    }
}

}  // namespace engine

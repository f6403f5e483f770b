#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A stretch of text drawn with one size and colour.
struct TextRun {
    std::string text;
    float size = 0.0f;
    Color color;

    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Understood tags: <size=N> ... </size> (N a positive number of canvas units)
// and <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>; they nest. Anything else that looks like a tag
// (an unknown name, a bad value, a closing tag with nothing open, a '<' with no '>') stays in the text as
// written. Tags left open at the end apply to the end. Adjacent runs with the same style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Color baseColor);

// ParseRichText with storage kept between calls, so a text that changes every frame parses without
// allocating once its buffers have grown. The runs stay valid until the next call.
class RichTextParser {
public:
    std::span<const TextRun> Parse(std::string_view text, float baseSize, Color baseColor);
    // The whole text as one run, for texts with rich text off.
    std::span<const TextRun> Plain(std::string_view text, float size, Color color);

private:
    struct Style {
        float size;
        Color color;
        enum class Tag { Size, Color } tag;
    };

    const Style& Current() const { return stack_.empty() ? base_ : stack_.back(); }
    void Append(std::string_view text);
    bool ApplyTag(std::string_view body);
    std::span<const TextRun> Used() const { return {runs_.data(), used_}; }

    Style base_{};
    std::vector<Style> stack_;
    // Only the first used_ runs belong to the last parse; the rest keep their strings for reuse.
    std::vector<TextRun> runs_;
    std::size_t used_ = 0;
};

// "#RRGGBB" or "#RRGGBBAA" to a colour; false (and `out` untouched) for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine

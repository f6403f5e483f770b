#pragma once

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

// "#RRGGBB" or "#RRGGBBAA" to a colour; false (and `out` untouched) for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine

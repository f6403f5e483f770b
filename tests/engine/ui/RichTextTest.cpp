/*
 * Checks the parser that splits marked-up text into runs of one size and colour, and the hex
 * colour reader. A table pairs inputs with the exact runs expected, a second test feeds in every
 * prefix of an awkward string and checks only general rules, and a third covers colour strings
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::TextRun;

const Color White = Color::White();
const Color Red = Color{1, 0, 0, 1};

TEST(RichTextTest, ParsesSizeAndColourTagsAndKeepsMalformedOnesAsText) {
    struct Case {
        const char* input;
        std::vector<TextRun> expected;
    };
    // The tag's last two digits are the alpha: 0x80 is 128.
    const Color halfRed = Color::FromBytes(255, 0, 0, 128);
    const Color blue = Color{0, 0, 1, 1};
    // Size 36 and White are the style passed in, so other values in a run come from a tag. Closing
    // a tag restores the style around it: in the nested case y is White again but still 20, and z
    // is back to 36. Rejected tags do not split the text, so they share a run with their
    // neighbours.
    const Case cases[] = {
        {"plain", {{"plain", 36, White}}},
        {"", {}},
        {"a<size=50>b</size>c", {{"a", 36, White}, {"b", 50, White}, {"c", 36, White}}},
        {"<size=12.5>x</size>", {{"x", 12.5f, White}}},
        {"<color=#FF000080>red</color>", {{"red", 36, halfRed}}},
        {"<color=#ff0000>red</color>", {{"red", 36, Red}}},
        {"<size=20><color=#0000FFFF>x</color>y</size>z",
         {{"x", 20, blue}, {"y", 20, White}, {"z", 36, White}}},
        // Tags left open run to the end.
        {"<size=40>big", {{"big", 40, White}}},
        // Malformed or unknown tags stay as written.
        {"<size=abc>x", {{"<size=abc>x", 36, White}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>", 36, White}}},
        {"<size=0>x", {{"<size=0>x", 36, White}}},
        {"<b>bold</b>", {{"<b>bold</b>", 36, White}}},
        {"</size>x", {{"</size>x", 36, White}}},
        {"a<size=40", {{"a<size=40", 36, White}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", 36, White}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", 36, White}}},
        {"<color=#FF00>x", {{"<color=#FF00>x", 36, White}}},
        {"1 < 2 <size=40>big</size>", {{"1 < 2 ", 36, White}, {"big", 40, White}}},
        {"<<size=40>x", {{"<", 36, White}, {"x", 40, White}}},
        {"<>", {{"<>", 36, White}}},
        // A closing tag that does not match the innermost open one is text, in the current style.
        {"<size=40><color=#FF0000FF>a</size>b", {{"a</size>b", 40, Red}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseRichText(c.input, 36, White), c.expected) << c.input;
    }
}

TEST(RichTextTest, NoPrefixOfTrickyTextBreaksTheParser) {
    // The string mixes stray and nested tags, empty values, a byte that is not valid UTF-8 and a
    // size, 1e40, too large for a float.
    const std::string tricky = "<size=30><color=#12345678>a<</color>></size><size=><color=#>\xff<size=1e40>";
    // The bound is inclusive so that both the empty prefix and the whole string are tried.
    for (size_t length = 0; length <= tricky.size(); ++length) {
        const std::string input = tricky.substr(0, length);
        std::string visible;
        for (const TextRun& run : engine::ParseRichText(input, 36, White)) {
            EXPECT_FALSE(run.text.empty());
            EXPECT_GT(run.size, 0.0f);
            visible += run.text;
        }
        // Only recognised tags are removed, so the visible text never grows.
        EXPECT_LE(visible.size(), input.size());
    }
}

TEST(RichTextTest, HexColours) {
    Color c;
    EXPECT_TRUE(engine::ParseHexColor("#00FF0080", c));
    EXPECT_EQ(c, Color::FromBytes(0, 255, 0, 128));
    // Rejected for the missing '#'; the next two have five and seven digits, where six or eight
    // are needed.
    EXPECT_FALSE(engine::ParseHexColor("00FF00", c));
    EXPECT_FALSE(engine::ParseHexColor("#00FF0", c));
    EXPECT_FALSE(engine::ParseHexColor("#00FF00F", c));
}

}  // namespace

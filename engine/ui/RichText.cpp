/*
 * Splits text with size and color tags into runs of a single style. Parse looks for tags, Append
 * flushes the text before each one in the current style, and ApplyTag pushes or pops styles on a
 * stack. Tags it doesn't accept stay in the text. The runs are reused from call to call, with
 * used_ counting the live ones, so a returned span holds only until the next Parse or Plain on the
 * same parser.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The whole text must be one finite number above zero, so "24px" and "-3" fail. `out` is untouched
// on failure.
bool ParseSize(std::string_view text, float& out) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0.0f) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return false;
    }
    // Alpha starts opaque, and only the nine-character form overwrites it.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each step reads the two digits after position i: in "#FF8000", i = 2 reads "80" and stores
    // 128 in bytes[1]. `out` is written only once every pair has parsed.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

void RichTextParser::Append(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const Style& style = Current();
    // Text in an unchanged style joins the previous run, so a rejected tag does not split the text
    // around it.
    if (used_ > 0 && runs_[used_ - 1].size == style.size && runs_[used_ - 1].color == style.color) {
        runs_[used_ - 1].text.append(text);
        return;
    }
    // Grows only when no old slot is left; a reused slot keeps its string's storage.
    if (used_ == runs_.size()) {
        runs_.emplace_back();
    }
    TextRun& run = runs_[used_++];
    run.text.assign(text);
    run.size = style.size;
    run.color = style.color;
}

bool RichTextParser::ApplyTag(std::string_view body) {
    if (body == "/size" || body == "/color") {
        const Style::Tag tag = body == "/size" ? Style::Tag::Size : Style::Tag::Color;
        // Only the innermost open tag can be closed. In "<size=20><color=#FF0000>a</size>" the
        // closing tag doesn't match and is kept as text.
        if (stack_.empty() || stack_.back().tag != tag) {
            return false;
        }
        stack_.pop_back();
        return true;
    }
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view name = body.substr(0, equals);
    std::string_view value = body.substr(equals + 1);
    // The length test keeps a lone quote from serving as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // Starts from the current style, so a size tag keeps the colour in force and the other way
    // round. A value that fails to parse only spoils this copy.
    Style next = Current();
    if (name == "size") {
        if (!ParseSize(value, next.size)) {
            return false;
        }
        next.tag = Style::Tag::Size;
    } else if (name == "color") {
        if (!ParseHexColor(value, next.color)) {
            return false;
        }
        next.tag = Style::Tag::Color;
    } else {
        return false;
    }
    stack_.push_back(next);
    return true;
}

std::span<const TextRun> RichTextParser::Plain(std::string_view text, float size, Color color) {
    base_ = Style{size, color, Style::Tag::Size};
    stack_.clear();
    used_ = 0;
    // Unlike Append, an empty text still makes its one run.
    if (runs_.empty()) {
        runs_.emplace_back();
    }
    runs_[0].text.assign(text);
    runs_[0].size = size;
    runs_[0].color = color;
    used_ = 1;
    return Used();
}

std::span<const TextRun> RichTextParser::Parse(std::string_view text, float baseSize, Color baseColor) {
    // The tag given here has no effect, since closing tags are checked against stack_ alone.
    base_ = Style{baseSize, baseColor, Style::Tag::Size};
    stack_.clear();
    used_ = 0;
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // A nested '<' before the '>' means this '<' does not open a tag.
        const size_t nextOpen = text.find('<', i + 1);
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        const std::string_view before = text.substr(plainStart, i - plainStart);
        const std::string_view body = text.substr(i + 1, close - i - 1);
        // Flush the text before the tag in the style that held before it.
        Append(before);
        // In "a<b>c" the "a" is flushed, the tag is refused and plainStart stays on the '<'. The
        // later "<b>c" then joins the same run.
        if (ApplyTag(body)) {
            plainStart = close + 1;
        } else {
            // Not ours: keep it as text (it is appended with the text that follows).
            plainStart = i;
        }
        // Moves past the '>' in both cases, so a refused tag is not examined again.
        i = close + 1;
    }
    // Takes the remaining text, including any '<' that never opened a tag. Tags still open simply
    // end here, and an empty text yields no runs, unlike in Plain.
    Append(text.substr(plainStart));
    return Used();
}

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Color baseColor) {
    RichTextParser parser;
    const std::span<const TextRun> runs = parser.Parse(text, baseSize, baseColor);
    // Copied out because the span points into the local parser, which is gone after the return.
    return {runs.begin(), runs.end()};
}

}  // namespace engine

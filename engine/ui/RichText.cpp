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

struct Style {
    float size;
    Color color;
    enum class Tag { Size, Color } tag;
};

class Builder {
public:
    Builder(float size, Color color) : base_{size, color, Style::Tag::Size} {}

    const Style& Current() const { return stack_.empty() ? base_ : stack_.back(); }
    void Append(std::string_view text) {
        if (text.empty()) {
            return;
        }
        const Style& style = Current();
        if (!runs_.empty() && runs_.back().size == style.size && runs_.back().color == style.color) {
            runs_.back().text.append(text);
        } else {
            runs_.push_back(TextRun{std::string(text), style.size, style.color});
        }
    }
    // Applies a tag's body (between '<' and '>'); false when it is not a tag we know.
    bool ApplyTag(std::string_view body) {
        if (body == "/size" || body == "/color") {
            const Style::Tag tag = body == "/size" ? Style::Tag::Size : Style::Tag::Color;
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
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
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
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    Style base_;
    std::vector<Style> stack_;
    std::vector<TextRun> runs_;
};

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return false;
    }
    std::uint8_t bytes[4] = {0, 0, 0, 255};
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

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Color baseColor) {
    Builder builder(baseSize, baseColor);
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
        builder.Append(before);
        if (builder.ApplyTag(body)) {
            plainStart = close + 1;
        } else {
            // Not ours: keep it as text (it is appended with the text that follows).
            plainStart = i;
        }
        i = close + 1;
    }
    builder.Append(text.substr(plainStart));
    return builder.Take();
}

}  // namespace engine

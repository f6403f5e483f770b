/*
 * Finds and replaces single values in JSON text by byte position, so the text around an edit is
 * kept. A pointer is split into tokens; Locate scans the whole text once to check its structure,
 * then walks down from the outermost value, narrowing the span by one token at a time.
 * FindJsonValue and SetJsonValue both rest on Locate, but the first reports a missing last key and
 * the second inserts it. Nothing is kept between calls, so a span found before an edit may be
 * stale after it. FormatJsonValue stands apart and turns a parsed value into text usable as a
 * replacement.
 */
#include "engine/assets/JsonSpanEdit.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Walks a JSON text with comments, keeping byte offsets. Any syntax fault makes it fail (it never guesses).
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t Position() const { return at_; }
    void Seek(std::size_t at) { at_ = at; }
    bool AtEnd() { return SkipSpace() && at_ >= text_.size(); }

    // Whitespace and comments; false on a comment that never closes.
    bool SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++at_;
            } else if (text_.substr(at_, 2) == "//") {
                const std::size_t end = text_.find('\n', at_);
                at_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (text_.substr(at_, 2) == "/*") {
                const std::size_t end = text_.find("*/", at_ + 2);
                if (end == std::string_view::npos) {
                    return false;
                }
                at_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }
    std::optional<char> Peek() {
        if (!SkipSpace() || at_ >= text_.size()) {
            return std::nullopt;
        }
        return text_[at_];
    }
    // On a mismatch the character stays unread. The loops in SkipValue rely on that: Expect(',')
    // fails at the end of a list, and Expect('}') then looks at the same character.
    bool Expect(char c) {
        if (Peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    // A string at the current place, decoded (escapes of keys are rare; \uXXXX below 0x80 only).
    bool ReadString(std::string& out) {
        if (!Expect('"')) {
            return false;
        }
        out.clear();
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) {
                return false;
            }
            const char e = text_[at_++];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (at_ + 4 > text_.size()) {
                        return false;
                    }
                    unsigned code = 0;
                    const char* first = text_.data() + at_;
                    if (std::from_chars(first, first + 4, code, 16).ptr != first + 4) {
                        return false;
                    }
                    at_ += 4;
                    out += code < 0x80 ? static_cast<char>(code) : '?';
                    break;
                }
                default:
                    out += e;
                    break;
            }
        }
        return false;
    }
    // Skips one value of any kind; the span is where it lies.
    bool SkipValue(JsonSpan& outSpan, int depth = 0) {
        // The outermost value has depth 0, so a value at depth 257 fails; this bounds the
        // recursion.
        if (depth > 256) {
            return false;
        }
        const std::optional<char> c = Peek();
        if (!c) {
            return false;
        }
        outSpan.begin = at_;
        std::string ignored;
        JsonSpan inner;
        if (*c == '"') {
            if (!ReadString(ignored)) {
                return false;
            }
        } else if (*c == '{') {
            ++at_;
            if (Peek() == '}') {
                ++at_;
            } else {
                // A comma commits to another member, so {"a": 1,} fails: ReadString meets the
                // brace instead of a quote.
                do {
                    if (!ReadString(ignored) || !Expect(':') || !SkipValue(inner, depth + 1)) {
                        return false;
                    }
                } while (Expect(','));
                if (!Expect('}')) {
                    return false;
                }
            }
        } else if (*c == '[') {
            ++at_;
            if (Peek() == ']') {
                ++at_;
            } else {
                do {
                    if (!SkipValue(inner, depth + 1)) {
                        return false;
                    }
                } while (Expect(','));
                if (!Expect(']')) {
                    return false;
                }
            }
        } else {
            // A number or a literal: everything up to the next delimiter.
            const std::size_t start = at_;
            // The slash is a delimiter so that a comment right behind a value stays out of its
            // span: 12// note gives just the two bytes of 12.
            while (at_ < text_.size() &&
                   std::string_view(",]} \t\r\n/").find(text_[at_]) == std::string_view::npos) {
                ++at_;
            }
            if (at_ == start) {
                return false;
            }
        }
        outSpan.end = at_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Turns /a~1b/0 into the tokens a/b and 0. An empty pointer gives no tokens and means the whole
// document, while a lone / gives one empty token, the key with an empty name.
bool SplitPointer(std::string_view pointer, std::vector<std::string>& outTokens) {
    outTokens.clear();
    if (pointer.empty()) {
        return true;
    }
    if (pointer[0] != '/') {
        return false;
    }
    std::string token;
    for (std::size_t i = 1; i <= pointer.size(); ++i) {
        if (i == pointer.size() || pointer[i] == '/') {
            outTokens.push_back(token);
            token.clear();
        } else if (pointer[i] == '~' && i + 1 < pointer.size() &&
                   (pointer[i + 1] == '0' || pointer[i + 1] == '1')) {
            // Both characters of an escape are consumed together, so ~01 becomes ~1 and is not
            // decoded a second time into a slash.
            token += pointer[i + 1] == '0' ? '~' : '/';
            ++i;
        } else {
            token += pointer[i];
        }
    }
    return true;
}

// Where a pointer leads: the value's span, or (when only the last key is missing) the object that would
// hold it and where its last member ends.
struct Located {
    bool found = false;
    JsonSpan value;
    // Set only when the last token is a key its object lacks; insertAt and objectEmpty have a
    // meaning only then.
    bool objectMissingKey = false;
    std::size_t insertAt = 0;
    bool objectEmpty = false;
};

bool Locate(std::string_view text, const std::vector<std::string>& tokens, Located& out, std::string& error) {
    Scanner scanner(text);
    JsonSpan whole;
    // This full pass lets the walk below ignore the results of ReadString, Expect and SkipValue,
    // since they retrace text that has already scanned without a fault. AtEnd refuses anything but
    // blanks and comments behind the value.
    if (!scanner.SkipValue(whole) || !scanner.AtEnd()) {
        error = "the text is not valid JSON";
        return false;
    }
    JsonSpan current = whole;
    std::string path;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const std::string& token = tokens[t];
        const bool last = t + 1 == tokens.size();
        scanner.Seek(current.begin);
        const char kind = text[current.begin];
        bool matched = false;
        if (kind == '{') {
            scanner.Expect('{');
            std::size_t lastEnd = 0;
            bool any = false;
            if (scanner.Peek() != '}') {
                do {
                    std::string key;
                    JsonSpan value;
                    scanner.ReadString(key);
                    scanner.Expect(':');
                    scanner.SkipValue(value);
                    any = true;
                    lastEnd = value.end;
                    // Keys are compared in decoded form, and the first of several equal keys wins
                    // because the search stops here.
                    if (key == token) {
                        current = value;
                        matched = true;
                        break;
                    }
                } while (scanner.Expect(','));
            }
            // Only the last key may be missing. For /a/b/c with no b in a, the walk ends with
            // "nothing at /a/b" and b is not created.
            if (!matched && last) {
                out.objectMissingKey = true;
                out.objectEmpty = !any;
                // Directly behind the last value, before any blanks or comment that follow it:
                // {"a": 1 } gives 7, so the new member lands before the space.
                out.insertAt = any ? lastEnd : current.begin + 1;
                return true;
            }
        } else if (kind == '[') {
            std::size_t index = 0;
            std::size_t wanted = 0;
            // A token that is not a number, such as -, matches no element. An index equal to the
            // array's length matches none either, so arrays are never extended here.
            const bool numeric =
                !token.empty() && std::from_chars(token.data(), token.data() + token.size(), wanted).ptr ==
                                      token.data() + token.size();
            scanner.Expect('[');
            if (numeric && scanner.Peek() != ']') {
                do {
                    JsonSpan value;
                    scanner.SkipValue(value);
                    if (index == wanted) {
                        current = value;
                        matched = true;
                        break;
                    }
                    ++index;
                } while (scanner.Expect(','));
            }
        }
        path += "/" + token;
        if (!matched) {
            error = "nothing at " + path;
            return false;
        }
    }
    out.found = true;
    out.value = current;
    return true;
}

std::string FormatNumber(double value) {
    // A float field's value reads back as the float it was, written as briefly as that allows.
    const auto asFloat = static_cast<float>(value);
    // The float 0.1 widened to double is 0.10000000149011612, and going back through float prints
    // 0.1. A double that float cannot hold exactly is printed from the double instead.
    if (static_cast<double>(asFloat) == value) {
        return fmt::format("{}", asFloat);
    }
    return fmt::format("{}", value);
}

}  // namespace

bool FindJsonValue(std::string_view text, std::string_view pointer, JsonSpan& outSpan,
                   std::string& outError) {
    std::vector<std::string> tokens;
    if (!SplitPointer(pointer, tokens)) {
        outError = fmt::format("'{}' is not a JSON pointer", pointer);
        return false;
    }
    Located located;
    if (!Locate(text, tokens, located, outError)) {
        return false;
    }
    if (!located.found) {
        outError = "nothing at " + std::string(pointer);
        return false;
    }
    outSpan = located.value;
    return true;
}

bool SetJsonValue(std::string& text, std::string_view pointer, std::string_view valueText,
                  std::string& outError) {
    std::vector<std::string> tokens;
    if (!SplitPointer(pointer, tokens) || tokens.empty()) {
        outError = fmt::format("'{}' does not name a value inside the file", pointer);
        return false;
    }
    Located located;
    if (!Locate(text, tokens, located, outError)) {
        return false;
    }
    if (located.found) {
        // valueText goes in unparsed, so the caller must pass valid JSON text. The string is first
        // touched here or in the insert below, which is why the earlier returns leave it
        // unchanged.
        text.replace(located.value.begin, located.value.end - located.value.begin, valueText);
        return true;
    }
    const std::string member = nlohmann::json(tokens.back()).dump() + ": " + std::string(valueText);
    // With key b and value 2, {"a": 1} becomes {"a": 1, "b": 2}, and {} becomes {"b": 2}.
    text.insert(located.insertAt, located.objectEmpty ? member : ", " + member);
    return true;
}

std::string FormatJsonValue(const nlohmann::json& value) {
    if (value.is_number_float()) {
        return FormatNumber(value.get<double>());
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += (i == 0 ? "" : ", ") + FormatJsonValue(value[i]);
        }
        return out + "]";
    }
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        // nlohmann::json keeps object keys sorted, so they come out in that order and not in the
        // order of the file they were parsed from.
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += (first ? "" : ", ") + nlohmann::json(it.key()).dump() + ": " + FormatJsonValue(it.value());
            first = false;
        }
        return out + "}";
    }
    return value.dump();
}

}  // namespace engine

/*
 * Moves single values between the game and the key-value store as decimal text, hex-encoded text
 * or the store's own integers. Text reads start in ReadText, which folds absent and empty into one
 * case, pass through Decrypt when the value is encoded, and for integers end in ParseIntProperty.
 * A missing value gives the default silently, while an unreadable one is logged first. Both write
 * paths flush before they return.
 */
#include "game/common/DataSaver.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, so callers must test the
// sign before shifting.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        std::size_t length = 0;
        // The range allowed for the second byte; some lead bytes narrow it below.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte under A0 would be an overlong form: E0 80 80 would spell
            // U+0000 in three bytes.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            // ED A0 80 would be U+D800, the first surrogate, so ED stops at 9F.
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            // F4 90 80 80 would be U+110000, one past the last code point.
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Reached by stray continuation bytes (80 to BF), C0 and C1, which could only start
            // overlong forms, and F5 to FF.
            return false;
        }
        // Must come before the reads below: a sequence cut off by the end of the text fails here.
        // The subtraction cannot wrap, since i is less than size.
        if (size - i < length) {
            return false;
        }
        // The second byte carries the range limits; the rest are plain continuation bytes.
        if (bytes[i + 1] < low || bytes[i + 1] > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace

int DataSaver::GetIntProperty(std::string_view key, int defaultValue) const {
    const std::optional<std::string> text = ReadText(key);
    return text ? ParseIntProperty(key, *text, defaultValue) : defaultValue;
}

int DataSaver::GetIntPropertyEncrypted(std::string_view key, int defaultValue) const {
    const std::optional<std::string> text = ReadText(key);
    if (!text) {
        return defaultValue;
    }
    const std::optional<std::string> decoded = Decrypt(*text);
    if (!decoded) {
        _log.Error("stored value '{}' is not hex-encoded text; using the default {}", key, defaultValue);
        return defaultValue;
    }
    return ParseIntProperty(key, *decoded, defaultValue);
}

int DataSaver::GetNativeInt(std::string_view key, int defaultValue) const {
    const std::optional<std::int64_t> stored = _store.GetInt(key);
    if (!stored) {
        return defaultValue;
    }
    // The store holds 64 bits, so 2147483648 fits there but not in an int; the cast below would
    // change its value.
    if (!std::in_range<int>(*stored)) {
        _log.Error("stored integer '{}' = {} is out of range; using the default {}", key, *stored,
                   defaultValue);
        return defaultValue;
    }
    return static_cast<int>(*stored);
}

void DataSaver::SetNativeInt(std::string_view key, int value) {
    _store.SetInt(key, value);
    _store.Flush();
}

std::string DataSaver::Encrypt(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(text.size() * 2);
    for (const char c : text) {
        // Through unsigned char, because a negative char would shift to a negative index. For
        // example 'J' is 0x4A and becomes "4A".
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(Digits[byte >> 4]);
        hex.push_back(Digits[byte & 0x0F]);
    }
    return hex;
}

std::optional<std::string> DataSaver::Decrypt(std::string_view text) {
    // The odd length has to be refused before the loop, which reads two characters at a time.
    if (text.empty() || text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "4a" gives 4 and 10, so (4 << 4) | 10 = 0x4A, the letter 'J'.
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    if (!IsValidUtf8(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

void DataSaver::WriteText(std::string_view key, std::string_view text) {
    _store.SetString(key, text);
    _store.Flush();
}

std::optional<std::string> DataSaver::ReadText(std::string_view key) const {
    std::optional<std::string> text = _store.GetString(key);
    // Clear stores the empty text, so empty has to read the same as absent.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

int DataSaver::ParseIntProperty(std::string_view key, std::string_view text, int defaultValue) const {
    // Only what SaveProperty writes: an optional minus and decimal digits, nothing around them.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or plus sign, so " 5" and "+5" fail with an error, as does
    // a number too big for int. "12a" parses as 12 but stops at the 'a', which only the second
    // test catches.
    if (error != std::errc() || stop != end) {
        _log.Error("stored value '{}' is not a decimal int; using the default {}", key, defaultValue);
        return defaultValue;
    }
    return value;
}

void DataSaver::ReportUnreadable(std::string_view key, std::string_view problem) const {
    _log.Error("stored record '{}' cannot be read ({}); ignoring it", key, problem);
}

}  // namespace game

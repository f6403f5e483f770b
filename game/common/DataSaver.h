#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/common/RecordJson.h"

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

// Values SaveProperty can write: integers as decimal text, text as it is.
template <class T>
concept PropertyValue =
    (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_convertible_v<const T&, std::string_view>;

// The game's access to stored progress: records as compact JSON, integers as decimal text, either
// optionally hex-encoded. Every write goes to the store at once and is flushed. A stored value that
// cannot be read back (broken JSON, a field of the wrong kind, bad hex) is logged and reads as the
// default, so a damaged entry never stops the game.
class DataSaver {
public:
    DataSaver(engine::KeyValueStore& store, engine::Log& log) : _store(store), _log(log) {}

    // Records under their type's name (T::TypeName).
    template <TypeKeyedRecord T>
    void Save(const T& data) {
        Save(std::string_view(T::TypeName), data);
    }
    template <JsonRecord T>
    void Save(std::string_view key, const T& data) {
        WriteText(key, WriteRecordJson(data));
    }
    template <TypeKeyedRecord T>
    void SaveEncrypted(const T& data) {
        WriteText(T::TypeName, Encrypt(WriteRecordJson(data)));
    }

    // Empty or absent gives `defaultValue`.
    template <TypeKeyedRecord T>
    T Get(const T& defaultValue) const {
        std::optional<T> stored = Get<T>(std::string_view(T::TypeName));
        return stored ? std::move(*stored) : defaultValue;
    }
    // Empty or absent gives no record.
    template <JsonRecord T>
    std::optional<T> Get(std::string_view key) const {
        const std::optional<std::string> text = ReadText(key);
        return text ? Parse<T>(key, *text) : std::nullopt;
    }
    template <TypeKeyedRecord T>
    T GetEncrypted(const T& defaultValue) const {
        const std::string_view key = T::TypeName;
        const std::optional<std::string> text = ReadText(key);
        if (!text) {
            return defaultValue;
        }
        const std::optional<std::string> json = Decrypt(*text);
        if (!json) {
            ReportUnreadable(key, "the text is not hex-encoded UTF-8");
            return defaultValue;
        }
        std::optional<T> stored = Parse<T>(key, *json);
        return stored ? std::move(*stored) : defaultValue;
    }

    template <PropertyValue T>
    void SaveProperty(std::string_view key, const T& value) {
        WriteText(key, TextOf(value));
    }
    template <PropertyValue T>
    void SavePropertyEncrypted(std::string_view key, const T& value) {
        WriteText(key, Encrypt(TextOf(value)));
    }
    // Empty, absent, not a decimal int (or out of int range) gives `defaultValue`.
    int GetIntProperty(std::string_view key, int defaultValue) const;
    int GetIntPropertyEncrypted(std::string_view key, int defaultValue) const;

    // Stores the empty text under the type's name, so the record reads as absent.
    template <TypeKeyedRecord T>
    void Clear() {
        WriteText(T::TypeName, "");
    }

    // The store's own integer entry (not text). Absent, held as text or out of int range gives
    // `defaultValue`.
    int GetNativeInt(std::string_view key, int defaultValue) const;
    void SetNativeInt(std::string_view key, int value);

    // UTF-8 bytes as two upper-case hex digits each.
    static std::string Encrypt(std::string_view text);
    // The reverse, accepting either case. Empty, odd length, a pair that is not hex or bytes that are not
    // UTF-8 give no result.
    static std::optional<std::string> Decrypt(std::string_view text);

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            return std::string(std::string_view(value));
        }
    }

    template <JsonRecord T>
    std::optional<T> Parse(std::string_view key, std::string_view json) const {
        T record{};
        std::string problem;
        if (!ReadRecordJson(json, record, problem)) {
            ReportUnreadable(key, problem);
            return std::nullopt;
        }
        return record;
    }

    void WriteText(std::string_view key, std::string_view text);
    // The stored text; no result when absent, empty or not text.
    std::optional<std::string> ReadText(std::string_view key) const;
    int ParseIntProperty(std::string_view key, std::string_view text, int defaultValue) const;
    void ReportUnreadable(std::string_view key, std::string_view problem) const;

    engine::KeyValueStore& _store;
    engine::Log& _log;
};

}  // namespace game

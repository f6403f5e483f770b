#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// A record kept as JSON lists its fields once, in declaration order, and that order is the JSON's:
//
//   struct GunData {
//       static constexpr const char* TypeName = "GunData";  // only records stored under their type name
//       int GunId = 0;
//       template <class Fields>
//       void Reflect(Fields& fields) { fields("GunId", GunId); }
//   };
//
// Field values are integers, bools, floats, doubles, strings, lists of those, or records (written as
// nested objects). Floats are written as the shortest text that reads back as the same float, so 0.1f is
// 0.1 and not 0.100000001490116; whole numbers keep a ".0". Numbers read into a float or double field
// may be written either way (3 or 3.0).
class RecordJsonWriter;
class RecordJsonReader;

template <class T>
concept JsonRecord = std::default_initializable<T> &&
    requires(T& record, RecordJsonWriter& writer, RecordJsonReader& reader) {
    record.Reflect(writer);
    record.Reflect(reader);
};

template <class T>
concept TypeKeyedRecord = JsonRecord<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

namespace record_json {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
nlohmann::ordered_json ToJson(const T& value);
template <class T>
bool FromJson(const nlohmann::ordered_json& json, T& outValue);

}  // namespace record_json

class RecordJsonWriter {
public:
    template <class T>
    RecordJsonWriter& operator()(const char* name, const T& value) {
        _object[name] = record_json::ToJson(value);
        return *this;
    }
    nlohmann::ordered_json Take() { return std::move(_object); }

private:
    nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};

// Absent fields keep the record's defaults; a field of the wrong kind spoils the whole record.
class RecordJsonReader {
public:
    explicit RecordJsonReader(const nlohmann::ordered_json& object) : _object(object) {}

    template <class T>
    RecordJsonReader& operator()(const char* name, T& value) {
        if (!_badField.empty()) {
            return *this;
        }
        const auto it = _object.find(name);
        if (it != _object.end() && !record_json::FromJson(*it, value)) {
            _badField = name;
        }
        return *this;
    }
    // The first field that did not fit, empty when all did.
    const std::string& BadField() const { return _badField; }

private:
    const nlohmann::ordered_json& _object;
    std::string _badField;
};

namespace record_json {

// Carried as the double nearest the float's shortest decimal text, so the JSON writer's own shortest form
// of that double is the same text. Non-finite values have no JSON form and are written as null.
inline nlohmann::ordered_json FloatToJson(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = value;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsList<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value) {
            array.push_back(ToJson(item));
        }
        return array;
    } else {
        static_assert(JsonRecord<T>, "a record field must be a number, bool, string, list or record");
        RecordJsonWriter writer;
        // Reflect only reads through the writer.
        const_cast<T&>(value).Reflect(writer);
        return writer.Take();
    }
}

template <class T>
bool FromJson(const nlohmann::ordered_json& json, T& outValue) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        outValue = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            outValue = static_cast<T>(number);
            return true;
        }
        if (!json.is_number_integer()) {
            return false;
        }
        const auto number = json.get<std::int64_t>();
        if (!std::in_range<T>(number)) {
            return false;
        }
        outValue = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            return false;
        }
        const double number = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text of the largest float reads as a double just above it; anything that
            // would round to infinity does not fit.
            const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
            if (!(std::fabs(number) < limit)) {
                return false;
            }
            const double largest = std::numeric_limits<float>::max();
            outValue = static_cast<float>(std::clamp(number, -largest, largest));
        } else {
            outValue = static_cast<T>(number);
        }
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return false;
        }
        outValue = json.get<std::string>();
        return true;
    } else if constexpr (IsList<T>::value) {
        if (!json.is_array()) {
            return false;
        }
        T list(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!FromJson(json[i], list[i])) {
                return false;
            }
        }
        outValue = std::move(list);
        return true;
    } else {
        static_assert(JsonRecord<T>, "a record field must be a number, bool, string, list or record");
        if (!json.is_object()) {
            return false;
        }
        T record{};
        RecordJsonReader reader(json);
        record.Reflect(reader);
        if (!reader.BadField().empty()) {
            return false;
        }
        outValue = std::move(record);
        return true;
    }
}

}  // namespace record_json

// The record as compact JSON: fields in declaration order, no whitespace.
template <JsonRecord T>
std::string WriteRecordJson(const T& record) {
    // Text that is not UTF-8 is written with replacement characters rather than throwing mid-game.
    return record_json::ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Reads a record from JSON text. On failure returns false, leaves `outRecord` as it was and says why in
// `outProblem` (not JSON, not an object, or the first field that does not fit).
template <JsonRecord T>
bool ReadRecordJson(std::string_view text, T& outRecord, std::string& outProblem) {
    const auto json =
        nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        outProblem = "not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        outProblem = "not a JSON object";
        return false;
    }
    T record{};
    RecordJsonReader reader(json);
    record.Reflect(reader);
    if (!reader.BadField().empty()) {
        outProblem = "field \"" + reader.BadField() + "\" does not fit";
        return false;
    }
    outRecord = std::move(record);
    return true;
}

}  // namespace game

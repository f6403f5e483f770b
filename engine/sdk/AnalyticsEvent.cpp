#include "engine/sdk/AnalyticsEvent.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (extra >= text.size() - i) {
            return false;  // cut short
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// A JSON string as the JSON library writes it: the two-character escapes where JSON has them, other
// control characters as \u00xx, everything else (UTF-8 included) as it is.
void AppendJsonString(std::string_view text, std::string& out) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    const auto code = static_cast<unsigned char>(c);
                    out += "\\u00";
                    out += Hex[code >> 4];
                    out += Hex[code & 0x0F];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The shortest decimal that reads back as the same float (0.1f is written 0.1), always read as a
// fraction (1.0, not 1); what is not finite is null, as the JSON library writes it.
void AppendJsonFloat(float value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[48];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

// The JSON library's way, for parameters holding text that is not UTF-8: it writes replacement
// characters rather than losing or throwing on them.
std::string ParametersToJsonReplacing(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A named pair rather than a structured binding: clang 14 cannot capture bindings in the lambda.
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, float>) {
                    object[key] = std::stod(fmt::format("{}", v));
                } else {
                    object[key] = v;
                }
            },
            parameter.second);
    }
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string ParametersToJson(const AnalyticsParameters& parameters) {
    std::string out;
    AppendParametersJson(parameters, out);
    return out;
}

void AppendParametersJson(const AnalyticsParameters& parameters, std::string& out) {
    for (const auto& [key, value] : parameters) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!IsUtf8(key) || (text != nullptr && !IsUtf8(*text))) {
            out += ParametersToJsonReplacing(parameters);
            return;
        }
    }
    // Written by hand, into storage the caller keeps, so queueing an event in play needs no heap. A key
    // given twice keeps its first place and its last value, as the JSON object would.
    out += '{';
    bool first = true;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string& key = parameters[i].first;
        bool repeated = false;
        for (std::size_t j = 0; j < i && !repeated; ++j) {
            repeated = parameters[j].first == key;
        }
        if (repeated) {
            continue;
        }
        const AnalyticsValue* value = &parameters[i].second;
        for (std::size_t j = i + 1; j < parameters.size(); ++j) {
            if (parameters[j].first == key) {
                value = &parameters[j].second;
            }
        }
        if (!first) {
            out += ',';
        }
        first = false;
        AppendJsonString(key, out);
        out += ':';
        if (const int* number = std::get_if<int>(value)) {
            char digits[16];
            const auto written = std::to_chars(std::begin(digits), std::end(digits), *number);
            out.append(digits, written.ptr);
        } else if (const float* fraction = std::get_if<float>(value)) {
            AppendJsonFloat(*fraction, out);
        } else if (const bool* flag = std::get_if<bool>(value)) {
            out += *flag ? "true" : "false";
        } else {
            AppendJsonString(std::get<std::string>(*value), out);
        }
    }
    out += '}';
}

bool ParametersFromJson(const std::string& json, AnalyticsParameters& outParameters) {
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object()) {
        return false;
    }
    AnalyticsParameters result;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) {
            result.emplace_back(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            if (!std::in_range<int>(value.get<std::int64_t>()) ||
                (value.is_number_unsigned() && value.get<std::uint64_t>() > INT_MAX)) {
                return false;
            }
            result.emplace_back(key, value.get<int>());
        } else if (value.is_number_float()) {
            // Beyond float's range the conversion is undefined: such a number is not one we wrote.
            if (!(std::abs(value.get<double>()) <= std::numeric_limits<float>::max())) {
                return false;
            }
            result.emplace_back(key, value.get<float>());
        } else if (value.is_string()) {
            result.emplace_back(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    outParameters = std::move(result);
    return true;
}

bool Decodable(const QueuedEvent& event, std::string& outProblem) {
    try {
        (void)nlohmann::json(event.name).dump();
    } catch (const nlohmann::json::exception&) {
        outProblem = "its name is not UTF-8";
        return false;
    }
    const nlohmann::json parameters = nlohmann::json::parse(event.parametersJson, nullptr, false);
    if (!parameters.is_object()) {
        outProblem = "its parameters are not a JSON object";
        return false;
    }
    return true;
}

}  // namespace engine

#include "engine/sdk/AnalyticsEvent.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace engine {

std::string ParametersToJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A named pair rather than a structured binding: clang 14 cannot capture bindings in the lambda.
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, float>) {
                    // The shortest decimal that reads back as the same float: 0.1f is written 0.1.
                    object[key] = std::stod(fmt::format("{}", v));
                } else {
                    object[key] = v;
                }
            },
            parameter.second);
    }
    // A string that is not UTF-8 is written with replacement characters rather than lost or thrown on.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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

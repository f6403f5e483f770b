#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One parameter value of an analytics event.
using AnalyticsValue = std::variant<int, float, bool, std::string>;
// An event's parameters, in the order they were given (exported in that order).
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// An event waiting in the queue. Ids grow with every event ever queued and are never reused, so they
// order the events and let an exporter tell an event it already delivered.
struct QueuedEvent {
    std::int64_t id = 0;
    std::string name;
    std::string parametersJson;  // a JSON object, keys in their given order
    double createdAt = 0.0;      // seconds since the Unix epoch
};

// The JSON object for a parameter list, keys in order: ints and floats as numbers, bools, strings.
std::string ParametersToJson(const AnalyticsParameters& parameters);
// The same appended to `out`: a caller that keeps its string writes without the heap once it has grown.
void AppendParametersJson(const AnalyticsParameters& parameters, std::string& out);
// The reverse; false when the text is not such an object.
bool ParametersFromJson(const std::string& json, AnalyticsParameters& outParameters);
// True when a queued event can be exported: a UTF-8 name and parameters that are a JSON object.
bool Decodable(const QueuedEvent& event, std::string& outProblem);

}  // namespace engine

#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Limits on what a JSON text may hold before it is read into memory.
struct JsonLimits {
    // Objects and arrays inside each other; deeper text is refused before it can exhaust the stack of
    // whatever walks the result recursively.
    int maxDepth = 64;
};

// Why a text could not be read: where (a JSON pointer to the value being read) and what.
struct JsonReadError {
    std::string pointer;
    std::string message;
};

// Parses `text` (comments allowed) into `out`. Never throws: a syntax error, a number beyond double's
// range (1e390), or nesting past the limit gives false and the error.
bool ReadJson(std::string_view text, nlohmann::json& out, JsonReadError& outError,
              const JsonLimits& limits = {});

}  // namespace engine

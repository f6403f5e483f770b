#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

// A value in a content file: the file below the content folder and the JSON pointer in it.
struct ContentTarget {
    std::string file;
    std::string pointer;
    bool operator==(const ContentTarget&) const = default;
};

// A live edit waiting to be saved to content.
struct PendingEdit {
    // "Barn: position", as the panel lists it.
    std::string label;
    ContentTarget target;
    nlohmann::json value;
    // The edited object is a copy of a template: the same value at the template's own node, written
    // instead when asked (every copy of the template then has it).
    std::optional<ContentTarget> templateTarget;
    // Said beside the edit: where it goes when that is not the file the object was placed in.
    std::string note;
};

}  // namespace app

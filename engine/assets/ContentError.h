#pragma once

#include <string>
#include <vector>

namespace engine {

// One thing wrong with the content: the file (relative to the content folder), where in it (a JSON
// pointer), and what.
struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;

    std::string ToString() const { return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message; }
};

using ContentErrors = std::vector<ContentError>;

}  // namespace engine

#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Bytes [begin, end) of one value in a JSON text.
struct JsonSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Edits a content file's text in place: only the bytes of the edited value change, so the designer's
// comments, key order and line breaks everywhere else stay as they were. Texts may hold // and /* */
// comments, as content files do.

// Finds the value at a JSON pointer ("/template/components/0/speed"); false with the reason otherwise.
bool FindJsonValue(std::string_view text, std::string_view pointer, JsonSpan& outSpan, std::string& outError);

// Replaces the value at `pointer` with `valueText`. When only the last key is missing, it is added at the
// end of its object. False (and `text` unchanged) when the pointer leads nowhere or the text is broken.
bool SetJsonValue(std::string& text, std::string_view pointer, std::string_view valueText,
                  std::string& outError);

// A value on one line the way content files write them ([1, 2.5, 0], {"a": 1}), floats as short as
// they read back.
std::string FormatJsonValue(const nlohmann::json& value);

}  // namespace engine

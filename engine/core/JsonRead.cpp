#include "engine/core/JsonRead.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the value with nlohmann's own DOM builder while keeping the pointer of the value being read,
// so an error can say where it is.
class PointerTrackingSax {
public:
    PointerTrackingSax(Json& out, int maxDepth) : builder_(out, false), maxDepth_(maxDepth) {}

    bool null() { return Value() && builder_.null(); }
    bool boolean(bool value) { return Value() && builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Value() && builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value() && builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Value() && builder_.number_float(value, text);
    }
    bool string(std::string& value) { return Value() && builder_.string(value); }
    bool binary(Json::binary_t& value) { return Value() && builder_.binary(value); }

    bool start_object(std::size_t size) { return Open(false) && builder_.start_object(size); }
    bool key(std::string& name) {
        frames_.back().key = name;
        frames_.back().hasKey = true;
        return builder_.key(name);
    }
    bool end_object() { return Close() && builder_.end_object(); }
    bool start_array(std::size_t size) { return Open(true) && builder_.start_array(size); }
    bool end_array() { return Close() && builder_.end_array(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_.pointer = PointerOfNext();
        error_.message = error.what();
        return false;
    }

    const JsonReadError& Error() const { return error_; }

private:
    struct Frame {
        bool array = false;
        std::size_t next = 0;
        std::string key;
        // A key was read and its value not yet: errors now are in that value, else in the object.
        bool hasKey = false;
    };

    // Called before each value: it takes the next place in its array.
    bool Value() {
        if (!frames_.empty()) {
            Frame& frame = frames_.back();
            frame.next += frame.array ? 1 : 0;
            frame.hasKey = false;
        }
        return true;
    }
    bool Open(bool array) {
        if (static_cast<int>(frames_.size()) >= maxDepth_) {
            error_.pointer = PointerOfNext();
            error_.message = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        const std::string pointer = PointerOfNext();
        Value();
        frames_.push_back(Frame{array, 0, {}, false});
        pointers_.push_back(pointer);
        return true;
    }
    bool Close() {
        frames_.pop_back();
        pointers_.pop_back();
        return true;
    }
    // The pointer of the value the parser reads next.
    std::string PointerOfNext() const {
        if (frames_.empty()) {
            return "";
        }
        const Frame& frame = frames_.back();
        if (!frame.array && !frame.hasKey) {
            return pointers_.back();
        }
        return pointers_.back() + "/" + (frame.array ? std::to_string(frame.next) : Escaped(frame.key));
    }
    static std::string Escaped(const std::string& key) {
        std::string out;
        for (const char c : key) {
            out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return out;
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder_;
    int maxDepth_;
    std::vector<Frame> frames_;
    std::vector<std::string> pointers_;
    JsonReadError error_;
};

}  // namespace

bool ReadJson(std::string_view text, Json& out, JsonReadError& outError, const JsonLimits& limits) {
    Json result;
    PointerTrackingSax sax(result, limits.maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true,
                             /*ignore_comments=*/true);
    } catch (const std::exception& error) {
        // Nothing in the parse should throw once errors go to the handler; kept so nothing can escape.
        outError = JsonReadError{"", error.what()};
        return false;
    }
    if (!ok) {
        outError = sax.Error();
        if (outError.message.empty()) {
            outError.message = "not valid JSON";
        }
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace engine

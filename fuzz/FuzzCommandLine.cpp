// Any command line, its arguments split at NUL bytes, parsed as the game parses its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    const app::ParseResult parsed = app::ParseOptions(args, "content");
    // Every refusal says why.
    if (!parsed.Ok() && parsed.error.empty()) {
        __builtin_trap();
    }
    return 0;
}

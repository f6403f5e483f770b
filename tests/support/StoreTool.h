#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

// One value of the store's table as the sqlite3 tool prints it.
inline std::string Stored(const std::filesystem::path& dataDir, const std::string& key) {
    const std::string command = "sqlite3 " + (dataDir / "progress.db").string() +
                                " \"select value from entries where key = '" + key + "'\"";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            text += buffer.data();
        }
        ::pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// The wallet's stored form: the decimal text as upper-case hex pairs.
inline std::string Encoded(int value) {
    std::string hex;
    for (const char c : std::to_string(value)) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
        hex += pair;
    }
    return hex;
}

}  // namespace testing_support

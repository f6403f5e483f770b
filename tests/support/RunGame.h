#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct GameOutcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the real binary with `arguments` and collects what it printed.
inline GameOutcome RunGame(const std::string& arguments) {
    const std::string command = std::string(LONGSHOT_BINARY) + " " + arguments + " 2>&1";
    GameOutcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace testing_support

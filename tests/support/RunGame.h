#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempDir.h"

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

// The tool is on the PATH.
inline bool Has(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs the game in a window on a virtual display with `arguments`, its progress in `dir` and its output in
// log.txt there; returns its exit code (-1 when it did not exit by itself).
inline int RunInWindow(const TempDir& dir, const std::string& arguments) {
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(LONGSHOT_BINARY) +
                                " " + arguments + " --data-dir " + dir.Path().string() + " > " +
                                (dir.Path() / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support

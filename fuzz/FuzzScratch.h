#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this process's own for the files a target writes, in memory where the system has it.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("longshot-fuzz-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace fuzz

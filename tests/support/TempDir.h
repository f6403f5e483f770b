#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace testing_support {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "longshot-test") {
        static std::atomic<int> counter{0};
        // The process id alone does not tell test programs apart where every process has the same one
        // (the browser build's tests in node); a random part does.
        static const unsigned salt = std::random_device{}();
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(salt) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file (making folders) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support

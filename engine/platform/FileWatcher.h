#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Notices files below a folder that change on disk, by their modification time and size. Polling, not
// change notifications: it works the same on every platform, and a few hundred content files cost a
// fraction of a millisecond to look at twice a second.
class FileWatcher {
public:
    // Files ending in `extension` (".json") below `root`; their present state is the baseline.
    FileWatcher(std::filesystem::path root, std::string extension);

    // Paths below the root (with '/'), sorted, of the files that changed, appeared or vanished since the
    // last poll.
    std::vector<std::string> Poll();

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> Scan() const;

    std::filesystem::path root_;
    std::string extension_;
    std::map<std::string, Stamp> stamps_;
};

}  // namespace engine

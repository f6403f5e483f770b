/*
 * Detects changed files by comparing two snapshots of a folder tree: Scan builds a map from
 * relative path to stamp, and Poll compares a fresh map with the stored one, then keeps the fresh
 * one as the next baseline.
 */
#include "engine/platform/FileWatcher.h"

#include <algorithm>

namespace engine {
namespace fs = std::filesystem;

// Scan reads root_ and extension_, so stamps_ has to stay declared after both in the class:
// members are initialised in declaration order.
FileWatcher::FileWatcher(fs::path root, std::string extension)
    : root_(std::move(root)), extension_(std::move(extension)), stamps_(Scan()) {}

std::map<std::string, FileWatcher::Stamp> FileWatcher::Scan() const {
    std::map<std::string, Stamp> stamps;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != extension_) {
            continue;
        }
        Stamp stamp{it->last_write_time(fileError), it->file_size(fileError)};
        if (!fileError) {
            stamps[it->path().lexically_relative(root_).generic_string()] = stamp;
        }
    }
    return stamps;
}

std::vector<std::string> FileWatcher::Poll() {
    std::map<std::string, Stamp> now = Scan();
    std::vector<std::string> changed;
    for (const auto& [path, stamp] : now) {
        const auto before = stamps_.find(path);
        if (before == stamps_.end() || !(before->second == stamp)) {
            changed.push_back(path);
        }
    }
    for (const auto& [path, stamp] : stamps_) {
        if (now.find(path) == now.end()) {
            changed.push_back(path);
        }
    }
    // Vanished paths were appended after the others, so sorting merges the two groups; no path can
    // be in both.
    std::sort(changed.begin(), changed.end());
    stamps_ = std::move(now);
    return changed;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>

namespace app {

// Holds the data folder for this process: a second game on the same folder would interleave its writes
// with ours. The lock is an flock on a file in the folder, so the system drops it when the process dies,
// however it dies.
class DataDirLock {
public:
    static constexpr const char* FileName = "longshot.lock";

    // Takes the lock; Held() tells whether it was got and Problem() why not.
    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // True when another process holds the folder (as opposed to a folder that cannot be locked at all).
    bool HeldElsewhere() const { return heldElsewhere_; }
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
};

}  // namespace app

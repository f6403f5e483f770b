/*
 * Takes an exclusive lock on a file in the data folder without waiting, and keeps the descriptor
 * open for as long as the object lives.
 */
#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::error_code error;
    // A failure here is not reported on its own; it shows up when the open below fails.
    std::filesystem::create_directories(dataDir, error);
    const std::filesystem::path file = dataDir / FileName;
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int rc = 0;
    do {
        rc = flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // errno has to be read before close, which may overwrite it.
        heldElsewhere_ = errno == EWOULDBLOCK;
        problem_ = heldElsewhere_ ? "another longshot is already using " + dataDir.string()
                                  : "cannot lock " + file.string() + ": " + std::strerror(errno);
        close(fd_);
        fd_ = -1;
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace app

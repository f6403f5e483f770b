#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <filesystem>

namespace testing_support {

// Makes a file read-only for this process while it lives, root included: root ignores the mode bits, so
// there the file is marked immutable instead. Held() says whether it took (the file system or the
// process's rights may not allow either); a test that needs it skips otherwise.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
        struct stat info {};
        if (::stat(file_.c_str(), &info) != 0) {
            return;
        }
        mode_ = info.st_mode & 07777;
        if (::geteuid() == 0) {
            immutable_ = SetImmutable(true);
        } else {
            ::chmod(file_.c_str(), mode_ & ~static_cast<mode_t>(0222));
        }
        const int probe = ::open(file_.c_str(), O_RDWR);
        held_ = probe < 0;
        if (probe >= 0) {
            ::close(probe);
        }
    }
    ~ReadOnlyFile() { Release(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool Held() const { return held_; }

    // The file can be written again.
    void Release() {
        if (immutable_) {
            SetImmutable(false);
            immutable_ = false;
        } else if (mode_ != 0) {
            ::chmod(file_.c_str(), mode_);
        }
        mode_ = 0;
        held_ = false;
    }

private:
    bool SetImmutable(bool on) const {
#ifdef __EMSCRIPTEN__
        (void)on;
        return false;
#else
        const int fd = ::open(file_.c_str(), O_RDONLY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
#endif
    }

    std::filesystem::path file_;
    mode_t mode_ = 0;
    bool immutable_ = false;
    bool held_ = false;
};

}  // namespace testing_support

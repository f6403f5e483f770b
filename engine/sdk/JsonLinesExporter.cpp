/*
 * Delivers queued events to a JSON-lines file so that repeating a batch adds nothing twice. Export
 * cuts a tail that has no newline, reads the id of the last remaining line, appends the events
 * with higher ids as one block of text and syncs it before reporting the batch's last id. This
 * relies on ids rising in file order, since only the last line is consulted. LastDeliveredId finds
 * the same id without changing the file.
 */
#include "engine/sdk/JsonLinesExporter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Closes the descriptor at the end of the scope, early returns included. A negative value from a
// failed open is held but not closed, so callers test Get() first.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads errno at the moment of the call, so it has to run before another system call can replace
// the value.
std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// pread takes its own offset and leaves the file position alone. Short reads are continued and
// interrupted ones retried; the file ending before `length` bytes gives n == 0 and counts as a
// failure.
bool ReadAt(int fd, off_t offset, std::size_t length, std::string& out) {
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = pread(fd, out.data() + done, length - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Offset just past the last '\n' at or before `end`, or 0 when there is none.
bool EndOfLastNewline(int fd, off_t end, off_t& outOffset) {
    // The search runs backwards a block at a time, so a long file costs reads only near its tail.
    // With end = 10000 and no newline found, the ranges read are 5904..10000, 1808..5904 and
    // 0..1808.
    constexpr off_t Chunk = 4096;
    std::string buffer;
    while (end > 0) {
        const off_t start = end > Chunk ? end - Chunk : 0;
        if (!ReadAt(fd, start, static_cast<std::size_t>(end - start), buffer)) {
            return false;
        }
        const std::size_t at = buffer.rfind('\n');
        if (at != std::string::npos) {
            outOffset = start + static_cast<off_t>(at) + 1;
            return true;
        }
        end = start;
    }
    outOffset = 0;
    return true;
}

// write may take fewer bytes than asked, so the loop goes on from `done`. On failure part of the
// text may already be in the file; Export cuts it off again.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The id on the last whole line before `end` (which follows a '\n' or is 0); 0 when there is none.
bool LastIdBefore(int fd, off_t end, std::int64_t& outId) {
    outId = 0;
    if (end <= 0) {
        return true;
    }
    // Searching up to end - 1 leaves out the newline that closes the last line, so the one found
    // belongs to the line before. For "a\nbb\n" end is 5, the newline found is at 1 and the line
    // starts at 2.
    off_t lineStart = 0;
    std::string line;
    if (!EndOfLastNewline(fd, end - 1, lineStart) ||
        !ReadAt(fd, lineStart, static_cast<std::size_t>(end - lineStart), line)) {
        return false;
    }
    // A whole line without an integer id counts as 0, the same as an empty file.
    outId = JsonLinesExporter::IdOfLine(line).value_or(0);
    return true;
}

}  // namespace

bool JsonLinesExporter::LastDeliveredId(std::int64_t& outId, std::string& outProblem) {
    outId = 0;
    FileDescriptor fd(open(file_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // No file yet means nothing was delivered: success with id 0.
        if (errno == ENOENT) {
            return true;
        }
        outProblem = ErrnoText("cannot open " + file_.string());
        return false;
    }
    struct stat info {};
    off_t lineEnd = 0;
    if (fstat(fd.Get(), &info) != 0 || !EndOfLastNewline(fd.Get(), info.st_size, lineEnd) ||
        !LastIdBefore(fd.Get(), lineEnd, outId)) {
        outProblem = ErrnoText("cannot read " + file_.string());
        return false;
    }
    return true;
}

std::string JsonLinesExporter::LineOf(const QueuedEvent& event) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["id"] = event.id;
    line["event"] = event.name;
    line["time"] = event.createdAt;
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is not an object and so becomes {}.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::parse(event.parametersJson, nullptr, false);
    line["parameters"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
    // An indent of -1 keeps the object on one line and newlines inside strings are escaped, so the
    // only raw '\n' is the one added here. The tail search depends on that. Invalid UTF-8 is
    // replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<std::int64_t> JsonLinesExporter::IdOfLine(const std::string& line) {
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object() || !object.contains("id") || !object["id"].is_number_integer()) {
        return std::nullopt;
    }
    return object["id"].get<std::int64_t>();
}

bool JsonLinesExporter::Export(const std::vector<QueuedEvent>& events, std::int64_t& outDeliveredThrough,
                               std::string& outProblem) {
    if (events.empty()) {
        outDeliveredThrough = 0;
        return true;
    }
    // Asked before the open, because O_CREAT makes the file exist.
    const bool existed = access(file_.c_str(), F_OK) == 0;
    FileDescriptor fd(open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        outProblem = ErrnoText("cannot open " + file_.string());
        return false;
    }
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) {
        outProblem = ErrnoText("cannot read " + file_.string());
        return false;
    }

    // Cut a torn last line, then read the id of the last whole one.
    off_t end = info.st_size;
    off_t lineEnd = 0;
    if (!EndOfLastNewline(fd.Get(), end, lineEnd)) {
        outProblem = ErrnoText("cannot read " + file_.string());
        return false;
    }
    if (lineEnd != end) {
        if (ftruncate(fd.Get(), lineEnd) != 0) {
            outProblem = ErrnoText("cannot cut the torn last line of " + file_.string());
            return false;
        }
        end = lineEnd;
    }
    std::int64_t lastId = 0;
    if (!LastIdBefore(fd.Get(), end, lastId)) {
        outProblem = ErrnoText("cannot read " + file_.string());
        return false;
    }

    std::string text;
    for (const QueuedEvent& event : events) {
        // With 12 as the last id in the file, a batch of 11 to 14 writes only 13 and 14.
        if (event.id > lastId) {
            text += LineOf(event);
        }
    }
    if (!text.empty()) {
        if (!WriteAll(fd.Get(), text)) {
            // The text is built first, because ftruncate may overwrite errno.
            const std::string problem = ErrnoText("cannot write " + file_.string());
            // Leave no half line behind for the next reader to trip on.
            if (ftruncate(fd.Get(), end) != 0) {
                outProblem = problem + " (and the partial write could not be cut off)";
            } else {
                outProblem = problem;
            }
            return false;
        }
        if (fsync(fd.Get()) != 0) {
            outProblem = ErrnoText("cannot sync " + file_.string());
            return false;
        }
    }
    if (!existed) {
        // A new file's name is only durable once its folder is synced.
        const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
        FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() >= 0) {
            fsync(dir.Get());
        }
    }
    // Also reached when each event was skipped as already written, so the caller still learns how
    // far the file has got.
    outDeliveredThrough = events.back().id;
    return true;
}

}  // namespace engine

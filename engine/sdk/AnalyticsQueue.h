#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AnalyticsEvent.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;
namespace sqlite {
enum class OpenFailure;
}

// The analytics queue's file inside the data directory.
inline constexpr const char* AnalyticsQueueFileName = "analytics.db";

// Events waiting to be exported, on SQLite: WAL, synchronous=FULL, every change one committed
// transaction, so an event is on disk once Push returns and a kill at any moment loses nothing that was
// pushed. Values always travel as bound parameters.
//
// Export is export-then-commit: Pending hands out the oldest events; once the exporter has them
// durably, Commit(id) deletes every event up to `id` and records `id` as the exported high-water mark,
// both in one transaction. A crash between the export and the commit leaves the events queued, so the
// exporter sees them again and must skip those it already holds (ids make that possible).
class AnalyticsQueue {
public:
    // Opens or creates the file. A file that is not a sound database is moved aside and a fresh one
    // started; when the location cannot be used at all the queue lives in memory. Reasons are logged.
    static std::unique_ptr<AnalyticsQueue> Open(const std::filesystem::path& file, Log& log);
    static std::unique_ptr<AnalyticsQueue> OpenInMemory(Log* log = nullptr);

    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    // False (logged) when the event could not be stored.
    bool Push(std::string_view name, const AnalyticsParameters& parameters, double createdAt);
    // Up to `limit` events above the high-water mark, oldest first.
    std::vector<QueuedEvent> Pending(std::size_t limit) const;
    // Drops every event up to `exportedThrough` and raises the high-water mark to it.
    bool Commit(std::int64_t exportedThrough);

    // Numbers every later event above `id`: a queue that replaced a lost one must not hand out ids the
    // exporter already holds, or it would skip those events as delivered.
    bool KeepIdsAbove(std::int64_t id);

    std::size_t Count() const;
    std::int64_t ExportedThrough() const;
    bool InMemory() const { return path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    AnalyticsQueue(sqlite3* db, std::filesystem::path path, Log* log);
    static std::unique_ptr<AnalyticsQueue> Create(sqlite3* db, std::filesystem::path path, Log* log,
                                                  std::string& outProblem, sqlite::OpenFailure& outFailure);
    bool Exec(const char* sql) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* pending_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* setMark_ = nullptr;
    sqlite3_stmt* getMark_ = nullptr;
    sqlite3_stmt* count_ = nullptr;
    std::filesystem::path path_;
    Log* log_ = nullptr;
    std::string json_;  // the parameters of the event being pushed, in storage kept between pushes
};

}  // namespace engine

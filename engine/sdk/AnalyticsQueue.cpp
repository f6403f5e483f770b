/*
 * Stores analytics events as rows of an SQLite database, worked through six statements that Create
 * prepares once per connection. Open tries the given file, then a fresh file in place of a corrupt
 * one, then memory, and at worst returns a queue without a database, so its caller gets an object
 * in each case. Push adds rows, Pending reads those above the mark kept in export_state, and
 * Commit deletes rows and raises that mark in one transaction. The statements and the JSON buffer
 * are members reused from call to call with no lock here, so calls to Push on one queue must not
 * overlap.
 */
#include "engine/sdk/AnalyticsQueue.h"

#include <sqlite3.h>

#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// AUTOINCREMENT keeps ids rising even after every row was deleted, so an id is never handed out twice.
constexpr const char* CreateSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL,"
    " parameters TEXT NOT NULL,"
    " created_at REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS export_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL) WITHOUT ROWID;";

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::MoveAside;
using sqlite::OpenFailure;
using sqlite::OpenVerified;
using sqlite::ResetOnExit;

}  // namespace

std::unique_ptr<AnalyticsQueue> AnalyticsQueue::Open(const fs::path& file, Log& log) {
    // The error_code overloads report a bad location as a value instead of throwing, so it ends in
    // the memory fallback below.
    std::error_code error;
    // A bare file name has an empty parent path, for which there is no directory to create.
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    std::string problem;
    OpenFailure failure = OpenFailure::None;
    if (!error) {
        if (sqlite3* db = OpenVerified(file, problem, failure)) {
            // Create reports through the same `failure`, so corruption that shows only when the
            // tables or statements are made also leads to the move below. By then the failed
            // queue's destructor has closed the connection.
            if (auto queue = Create(db, file, &log, problem, failure)) {
                return queue;
            }
        }
    } else {
        problem = error.message();
    }
    // Only a broken file is moved aside: one that cannot be written now (a full disk, read-only) still
    // holds events for a later session.
    if (!error && failure == OpenFailure::Corrupt && fs::is_regular_file(file, error)) {
        std::string moveProblem;
        const fs::path aside = MoveAside(file, moveProblem);
        if (!aside.empty()) {
            log.Error("analytics queue: {} is unusable ({}); moved it to {}", file.string(), problem,
                      aside.string());
            // With the old file out of the way, the same path now opens as a new, empty database.
            // This is tried once; a second failure falls through to memory.
            if (sqlite3* db = OpenVerified(file, problem, failure)) {
                if (auto queue = Create(db, file, &log, problem, failure)) {
                    return queue;
                }
            }
        } else {
            problem += "; cannot move it aside: " + moveProblem;
        }
    }
    log.Error("analytics queue: cannot use {} ({}); events are kept in memory this session", file.string(),
              problem);
    return OpenInMemory(&log);
}

// Gives the queue an empty path, which is what InMemory tests. Its events last only as long as the
// object.
std::unique_ptr<AnalyticsQueue> AnalyticsQueue::OpenInMemory(Log* log) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        OpenFailure ignored = OpenFailure::None;
        if (auto queue = Create(db, {}, log, problem, ignored)) {
            return queue;
        }
    } else {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
    }
    if (log != nullptr) {
        log->Error("analytics queue: cannot open even a queue in memory ({}); events are dropped", problem);
    }
    // With no database every statement stays null, and the methods test for that: Push returns
    // false, Pending is empty, Count is 0. Callers therefore need no null check on the queue
    // itself.
    return std::unique_ptr<AnalyticsQueue>(new AnalyticsQueue(nullptr, {}, log));
}

std::unique_ptr<AnalyticsQueue> AnalyticsQueue::Create(sqlite3* db, fs::path path, Log* log,
                                                       std::string& outProblem, OpenFailure& outFailure) {
    // The queue owns `db` from here on, so each early return below closes the connection through
    // the destructor. The problem text must be copied out before that, since SQLite's message
    // belongs to the connection.
    std::unique_ptr<AnalyticsQueue> queue(new AnalyticsQueue(db, std::move(path), log));
    char* message = nullptr;
    if (sqlite3_exec(db, CreateSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        outFailure = sqlite::FailureOf(db);
        outProblem = message != nullptr ? message : "cannot create the tables";
        sqlite3_free(message);
        return nullptr;
    }
    // MAX without GROUP BY yields one row even when no mark exists, and COALESCE turns its NULL
    // into 0, so a new queue hands out everything. The upsert never lowers the mark: with 40
    // stored, committing 25 leaves 40.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&queue->insert_, "INSERT INTO events (name, parameters, created_at) VALUES (?1, ?2, ?3)"},
        {&queue->pending_,
         "SELECT id, name, parameters, created_at FROM events WHERE id > "
         "(SELECT COALESCE(MAX(value), 0) FROM export_state WHERE key = 'exported_through') "
         "ORDER BY id LIMIT ?1"},
        {&queue->erase_, "DELETE FROM events WHERE id <= ?1"},
        {&queue->setMark_,
         "INSERT INTO export_state (key, value) VALUES ('exported_through', ?1) "
         "ON CONFLICT(key) DO UPDATE SET value = MAX(value, excluded.value)"},
        {&queue->getMark_, "SELECT value FROM export_state WHERE key = 'exported_through'"},
        {&queue->count_, "SELECT COUNT(*) FROM events"},
    };
    for (const auto& [statement, sql] : statements) {
        // Each statement is written straight into its member, so if a later one fails the
        // destructor still finalizes those already prepared. The persistent flag tells SQLite they
        // will be kept for long.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            outProblem = sqlite3_errmsg(db);
            outFailure = sqlite::FailureOf(db);
            return nullptr;
        }
    }
    return queue;
}

AnalyticsQueue::AnalyticsQueue(sqlite3* db, fs::path path, Log* log)
    : db_(db), path_(std::move(path)), log_(log) {}

AnalyticsQueue::~AnalyticsQueue() {
    // Statements go before the connection, because sqlite3_close refuses to close while any is
    // unfinalized. Finalizing null is harmless, which covers a queue that was only partly built.
    for (sqlite3_stmt* statement : {insert_, pending_, erase_, setMark_, getMark_, count_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

bool AnalyticsQueue::Exec(const char* sql) const {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok && log_ != nullptr) {
        log_->Error("analytics queue: '{}' failed: {}", sql, message != nullptr ? message : "?");
    }
    // SQLite allocates the message, so it must be freed with sqlite3_free, which accepts null.
    sqlite3_free(message);
    return ok;
}

bool AnalyticsQueue::Push(std::string_view name, const AnalyticsParameters& parameters, double createdAt) {
    if (insert_ == nullptr) {
        return false;
    }
    ResetOnExit reset(insert_);
    BindText(insert_, 1, name);
    json_.clear();
    AppendParametersJson(parameters, json_);
    BindText(insert_, 2, json_);
    sqlite3_bind_double(insert_, 3, createdAt);
    // Outside an explicit transaction the insert commits on its own, synced (synchronous=FULL).
    if (sqlite3_step(insert_) != SQLITE_DONE) {
        if (log_ != nullptr) {
            log_->Error("analytics queue: cannot store the event '{}': {}", name, sqlite3_errmsg(db_));
        }
        return false;
    }
    return true;
}

std::vector<QueuedEvent> AnalyticsQueue::Pending(std::size_t limit) const {
    std::vector<QueuedEvent> events;
    if (pending_ == nullptr) {
        return events;
    }
    ResetOnExit reset(pending_);
    // A limit too large for a signed 64-bit value turns negative, which SQLite reads as no limit.
    sqlite3_bind_int64(pending_, 1, static_cast<sqlite3_int64>(limit));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(pending_)) == SQLITE_ROW) {
        QueuedEvent event;
        event.id = sqlite3_column_int64(pending_, 0);
        event.name = ColumnText(pending_, 1);
        event.parametersJson = ColumnText(pending_, 2);
        event.createdAt = sqlite3_column_double(pending_, 3);
        events.push_back(std::move(event));
    }
    // An error ends the loop just as the last row does; the events read before it are still
    // returned, in id order.
    if (rc != SQLITE_DONE && log_ != nullptr) {
        log_->Error("analytics queue: reading queued events failed: {}", sqlite3_errmsg(db_));
    }
    return events;
}

bool AnalyticsQueue::Commit(std::int64_t exportedThrough) {
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here, before
    // anything has changed.
    if (db_ == nullptr || !Exec("BEGIN IMMEDIATE")) {
        return false;
    }
    bool ok = true;
    // Both statements take the same id as their only parameter, so one loop serves the delete and
    // the mark.
    for (sqlite3_stmt* statement : {erase_, setMark_}) {
        ResetOnExit reset(statement);
        sqlite3_bind_int64(statement, 1, exportedThrough);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        if (log_ != nullptr) {
            log_->Error("analytics queue: cannot drop exported events: {}", sqlite3_errmsg(db_));
        }
        // Brings the deleted rows back, so the events and the mark still agree and the export can
        // be repeated.
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

// Raises SQLite's own counter for the table. With the counter at 7 and `id` 120 the next event
// gets 121; with the counter at 300 nothing changes. The table has no counter row before its first
// insert, hence the INSERT ahead of the UPDATE. For an id of 0 or less there is nothing to raise.
bool AnalyticsQueue::KeepIdsAbove(std::int64_t id) {
    if (db_ == nullptr || id <= 0) {
        return db_ != nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    // AUTOINCREMENT hands out one more than the larger of sqlite_sequence and the largest id in the table.
    const char* sql =
        "INSERT INTO sqlite_sequence (name, seq) SELECT 'events', ?1 "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'events');"
        "UPDATE sqlite_sequence SET seq = MAX(seq, ?1) WHERE name = 'events'";
    bool ok = Exec("BEGIN IMMEDIATE");
    for (const char* next = sql; ok && next != nullptr && *next != '\0';) {
        const char* tail = nullptr;
        // Prepare compiles just the first statement of the text and points `tail` at the rest, so
        // the loop walks through both.
        ok = sqlite3_prepare_v2(db_, next, -1, &statement, &tail) == SQLITE_OK;
        if (ok && statement != nullptr) {
            sqlite3_bind_int64(statement, 1, id);
            ok = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        statement = nullptr;
        next = tail;
    }
    if (!ok) {
        if (log_ != nullptr) {
            log_->Error("analytics queue: cannot number events above {}: {}", id, sqlite3_errmsg(db_));
        }
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

std::size_t AnalyticsQueue::Count() const {
    if (count_ == nullptr) {
        return 0;
    }
    ResetOnExit reset(count_);
    return sqlite3_step(count_) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int64(count_, 0)) : 0;
}

std::int64_t AnalyticsQueue::ExportedThrough() const {
    if (getMark_ == nullptr) {
        return 0;
    }
    ResetOnExit reset(getMark_);
    // No row exists until the first Commit, and 0 lies below every id SQLite assigns here.
    return sqlite3_step(getMark_) == SQLITE_ROW ? sqlite3_column_int64(getMark_, 0) : 0;
}

}  // namespace engine

/*
 * Keeps text and integer values under text keys in an SQLite table, and keeps the game running
 * when the file cannot be used. Open verifies the file, checks its table and prepares the
 * statements; a corrupt file is moved aside, an unwritable one is left in place and copied into
 * memory. The prepared statements belong to db_, so the two are always replaced together. When a
 * write finds the file unwritable, Write moves the store into memory, and later writes try at
 * intervals to put the entries back.
 */
#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PersistWrites.h"
#include "engine/store/SqliteFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// No declared type on `value`: any declared type would give the column an affinity that turns the
// text "150" into the integer 150, losing the kind the caller wrote.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('text', 'integer'))"
    ") WITHOUT ROWID";

using sqlite::BindText;
using sqlite::Execute;
using sqlite::MoveAside;
using sqlite::OpenFailure;
using sqlite::OpenVerified;
using sqlite::ResetOnExit;

// The columns CreateTable makes, as SQLite's table_info reports them: name, declared type, not-null,
// place in the primary key.
struct EntriesColumn {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
};
// Has to change together with CreateTable. The empty type of `value` stands for its missing
// declaration, and the order is the column order.
constexpr EntriesColumn EntriesColumns[] = {{"key", "TEXT", 1, 1}, {"value", "", 1, 0}};

// Whether `db`'s `entries` is the store's table: None when it is (or is not there yet: it is made),
// Corrupt (with what is wrong) when it has other columns or types or is not a table at all. A store on
// such a file would fail every read and write, or lose the kinds of its values: the file is as damaged
// as an unreadable one. When the schema cannot be read, the kind of that failure.
OpenFailure CheckEntriesLayout(sqlite3* db, std::string& outProblem) {
    // NOCASE because SQLite resolves table names that way: with an `Entries` present, CREATE TABLE
    // IF NOT EXISTS would do nothing and leave that table in use.
    std::string kind;
    if (!Execute(db, "SELECT type FROM sqlite_schema WHERE name = 'entries' COLLATE NOCASE", outProblem,
                 &kind)) {
        return sqlite::FailureOf(db);
    }
    if (kind.empty()) {
        return OpenFailure::None;
    }
    if (kind != "table") {
        outProblem = "its entries are a " + kind + ", not a table";
        return OpenFailure::Corrupt;
    }
    sqlite3_stmt* columns = nullptr;
    // ORDER BY cid makes the rows line up with EntriesColumns by index. "notnull" is quoted
    // because it is also an SQL keyword.
    if (sqlite3_prepare_v2(
            db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('entries') ORDER BY cid", -1,
            &columns, nullptr) != SQLITE_OK) {
        outProblem = sqlite3_errmsg(db);
        return sqlite::FailureOf(db);
    }
    // Collects the whole layout even after a mismatch, for the problem text. A table whose value
    // column has a type reads "key TEXT, value INTEGER" here and is refused.
    std::string found;
    bool sound = true;
    std::size_t count = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
        const std::string name = sqlite::ColumnText(columns, 0);
        const std::string type = sqlite::ColumnText(columns, 1);
        found += (count == 0 ? "" : ", ") + name + (type.empty() ? "" : " " + type);
        // A third column has no counterpart, so `expected` is null and the test below fails before
        // it reads through the pointer.
        const EntriesColumn* expected = count < std::size(EntriesColumns) ? &EntriesColumns[count] : nullptr;
        // Names and types are case-blind in SQL.
        sound = sound && expected != nullptr && strcasecmp(name.c_str(), expected->name) == 0 &&
                strcasecmp(type.c_str(), expected->type) == 0 &&
                sqlite3_column_int(columns, 2) == expected->notNull &&
                sqlite3_column_int(columns, 3) == expected->primaryKey;
        ++count;
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) {
        outProblem = sqlite3_errmsg(db);
        return sqlite::FailureOf(db);
    }
    // Missing columns leave `sound` true, so the count is compared as well: a table with just
    // `key` matches once and stops at 1 of 2.
    if (!sound || count != std::size(EntriesColumns)) {
        outProblem = "its entries table has the wrong layout (" + found + ")";
        return OpenFailure::Corrupt;
    }
    return OpenFailure::None;
}

}  // namespace

// Tries an absolute XDG_DATA_HOME, then HOME, then the home directory in the user database, and at
// last a folder relative to the working directory. With HOME=/home/u and no XDG value the result
// is /home/u/.local/share/longshot.
fs::path DefaultDataDir() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "longshot";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') {
        return fs::path("longshot");
    }
    return fs::path(home) / ".local" / "share" / "longshot";
}

// Always returns a store, so callers need no null check; when the file cannot be used, the store
// is one in memory. The order of the checks below decides whether the file is left alone, copied
// or moved aside.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file, Log& log) {
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            log.Error("progress store: cannot create {} ({}); progress will not be kept this session",
                      file.parent_path().string(), error.message());
            return OpenInMemory(&log);
        }
    }

    std::string problem;
    OpenFailure failure = OpenFailure::None;
    if (sqlite3* db = OpenVerified(file, problem, failure)) {
        if (auto store = Create(db, file, &log, problem, failure)) {
            return store;
        }
    }
    // A file in use may be perfectly sound, so it is neither moved nor copied, and this session
    // does not try to write to it later.
    if (failure == OpenFailure::Busy) {
        log.Error("progress store: {} is in use ({}); progress will not be kept this session", file.string(),
                  problem);
        return OpenInMemory(&log);
    }
    // With no file there is nothing to save or move aside; the open failed to create one.
    if (!fs::exists(file, error)) {
        log.Error("progress store: cannot create {} ({}); progress will not be kept this session",
                  file.string(), problem);
        return OpenInMemory(&log);
    }

    if (!fs::is_regular_file(file, error)) {
        log.Error("progress store: {} is not a file ({}); progress will not be kept this session",
                  file.string(), problem);
        return OpenInMemory(&log);
    }

    if (failure != OpenFailure::Corrupt) {
        // A full disk or a read-only file holds sound progress: keep it untouched for the next start and
        // play on with a copy of it; unless the copy shows its table is not the store's after all.
        if (auto store = OpenCopyOf(file, problem, log)) {
            return store;
        }
    }

    std::string moveProblem;
    // Reached with a corrupt file, or with one whose copy turned out to have the wrong table. In
    // the second case OpenCopyOf has put that finding into `problem`.
    const fs::path aside = MoveAside(file, moveProblem);
    if (aside.empty()) {
        log.Error(
            "progress store: {} is unusable ({}) and cannot be moved aside ({}); progress will not be "
            "kept this session",
            file.string(), problem, moveProblem);
        return OpenInMemory(&log);
    }
    log.Error("progress store: {} is unusable ({}); moved it to {} and starting with defaults", file.string(),
              problem, aside.string());

    // The old file no longer has this name, so this attempt starts afresh. It is made once;
    // failing again leads to memory.
    if (sqlite3* db = OpenVerified(file, problem, failure)) {
        if (auto store = Create(db, file, &log, problem, failure)) {
            return store;
        }
    }
    log.Error("progress store: cannot create a fresh {} ({}); progress will not be kept this session",
              file.string(), problem);
    return OpenInMemory(&log);
}

// Returns null only when the copy shows a wrong table, which tells Open to move the file aside.
// Otherwise the result is a store on the copy, or one with defaults when no copy could be used.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenCopyOf(const fs::path& file, std::string& problem,
                                                         Log& log) {
    std::string copyProblem;
    OpenFailure ignored = OpenFailure::None;
    sqlite3* read = sqlite::CopyIntoMemory(file, copyProblem);
    const bool takesWrites = read != nullptr && TakesWrites(read);
    if (read != nullptr && CheckEntriesLayout(read, copyProblem) == OpenFailure::Corrupt) {
        sqlite3_close(read);
        problem = copyProblem;
        return nullptr;
    }
    // Writable takes over `read`: it either returns that handle or closes it, so nothing is left
    // to close here.
    if (sqlite3* copy = Writable(read, takesWrites, copyProblem)) {
        if (auto store = Create(copy, {}, &log, copyProblem, ignored)) {
            log.Error(
                "progress store: {} cannot be written ({}); it is kept as it is and this session plays on "
                "from a copy in memory, written back into it once it can be written",
                file.string(), problem);
            store->unwritableFile_ = file;
            // Lets Write call RetryFile, which puts this session's entries back into the file.
            store->copyOfFile_ = true;
            return store;
        }
    }
    log.Error(
        "progress store: {} cannot be written ({}) nor read ({}); it is kept as it is and this session "
        "starts with defaults in memory",
        file.string(), problem, copyProblem);
    auto store = OpenInMemory(&log);
    // copyOfFile_ is not set here, unlike above. Writing back first deletes the target's entries,
    // so doing it from these defaults would wipe the progress the file still holds.
    store->unwritableFile_ = file;
    return store;
}

// `log` may be null here, so each use of it is guarded.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory(Log* log) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string problem = rc == SQLITE_OK ? "" : sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        OpenFailure ignored = OpenFailure::None;
        if (auto store = Create(db, {}, log, problem, ignored)) {
            return store;
        }
    } else {
        // A failed open can still hand back a handle that needs closing. After a successful open
        // the handle belongs to Create, which closes it on failure.
        sqlite3_close(db);
    }
    // Out of memory or worse: a store that holds nothing still lets the game run.
    if (log != nullptr) {
        log->Error("progress store: cannot open even a store in memory ({}); nothing will be kept", problem);
    }
    // With no database the methods meet null statements: reads find nothing and writes return at
    // once.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}, log));
}

std::unique_ptr<KeyValueStore> KeyValueStore::Create(sqlite3* db, fs::path path, Log* log,
                                                     std::string& outProblem, OpenFailure& outFailure) {
    // The store takes the handle before the first check, so each failing return below closes `db`
    // and finalizes the statements made so far through the destructor.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, std::move(path), log));
    // Has to come before CreateTable, whose IF NOT EXISTS accepts any table of that name, whatever
    // its columns.
    if (const OpenFailure layout = CheckEntriesLayout(db, outProblem); layout != OpenFailure::None) {
        outFailure = layout;
        return nullptr;
    }
    if (!Execute(db, CreateTable, outProblem) || !Prepare(db, store->statements_, outProblem)) {
        outFailure = sqlite::FailureOf(db);
        return nullptr;
    }
    return store;
}

// On failure the statements prepared so far stay in `outStatements`, and the owner of that set
// finalizes them. The persistent flag tells SQLite that they will be kept and reused for long.
bool KeyValueStore::Prepare(sqlite3* db, Statements& outStatements, std::string& outProblem) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&outStatements.get, "SELECT value FROM entries WHERE key = ?1"},
        {&outStatements.set, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)"},
        {&outStatements.has, "SELECT 1 FROM entries WHERE key = ?1"},
        {&outStatements.erase, "DELETE FROM entries WHERE key = ?1"},
        {&outStatements.eraseAll, "DELETE FROM entries"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            outProblem = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

// Finalizing null does nothing, so a partly filled set can be passed, and nulling each pointer
// makes a second call harmless.
void KeyValueStore::Finalize(Statements& statements) {
    for (sqlite3_stmt** statement :
         {&statements.get, &statements.set, &statements.has, &statements.erase, &statements.eraseAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

KeyValueStore::KeyValueStore(sqlite3* db, fs::path path, Log* log)
    : db_(db), path_(std::move(path)), log_(log) {}

KeyValueStore::~KeyValueStore() {
    // Has to come first: sqlite3_close refuses to close a connection that still has statements.
    Finalize(statements_);
    // The last connection to close checkpoints the WAL into the file.
    sqlite3_close(db_);
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    sqlite3_stmt* statement = statements_.get;
    if (statement == nullptr) {
        return std::nullopt;
    }
    // The statement is shared by later calls, so it has to be reset on each way out. Left on a
    // row, it would keep its read transaction open.
    ResetOnExit reset(statement);
    BindText(statement, 1, key);
    // The type is checked before the text is asked for, because SQLite would convert an integer to
    // text. A key set with SetInt therefore gives nothing here.
    if (!StepRead(statement, key) || sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The length comes from SQLite, so text with a NUL inside is not cut there. The string is
    // copied before the reset, which ends the life of the pointer.
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // The binding is passed as a function because Write may have to repeat it on another
    // connection's statement.
    Write(&Statements::set, key, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        BindText(statement, 2, value);
    });
}

std::optional<std::int64_t> KeyValueStore::GetInt(std::string_view key) const {
    sqlite3_stmt* statement = statements_.get;
    if (statement == nullptr) {
        return std::nullopt;
    }
    ResetOnExit reset(statement);
    BindText(statement, 1, key);
    // The text "150" is not an integer entry and gives nothing. Setting a key replaces its kind
    // too, so the last setter decides which getter finds it.
    if (!StepRead(statement, key) || sqlite3_column_type(statement, 0) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement, 0);
}

void KeyValueStore::SetInt(std::string_view key, std::int64_t value) {
    Write(&Statements::set, key, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        sqlite3_bind_int64(statement, 2, value);
    });
}

// True for either kind of value. A failed read also gives false, after StepRead has logged it.
bool KeyValueStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = statements_.has;
    if (statement == nullptr) {
        return false;
    }
    ResetOnExit reset(statement);
    BindText(statement, 1, key);
    return StepRead(statement, key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Write(&Statements::erase, key, [&](sqlite3_stmt* statement) { BindText(statement, 1, key); });
}

void KeyValueStore::DeleteAll() {
    // The key text is used only in the log message; the statement has no parameters to bind.
    Write(&Statements::eraseAll, "(all keys)", [](sqlite3_stmt*) {});
}

bool KeyValueStore::CheckIntegrity() const {
    if (db_ == nullptr) {
        return false;
    }
    std::string problem;
    std::string verdict;
    // SQLite answers a single "ok" when it finds no problem; other text describes damage. The
    // check goes through the whole database, so its cost grows with the file.
    return Execute(db_, "PRAGMA integrity_check", problem, &verdict) && verdict == "ok";
}

// A row gives true, and no row gives false without a message. Other results are logged and also
// give false, so callers cannot tell a missing key from a failed read.
bool KeyValueStore::StepRead(sqlite3_stmt* statement, std::string_view key) const {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && log_ != nullptr) {
        log_->Error("progress store: reading '{}' failed: {}", key, sqlite3_errmsg(db_));
    }
    return rc == SQLITE_ROW;
}

// Takes a pointer to a member of Statements instead of a statement, because RetryFile and
// MoveIntoMemory replace the whole set. The statement is looked up again on each pass of the loop.
template <class Bind>
void KeyValueStore::Write(sqlite3_stmt* Statements::*which, std::string_view key, const Bind& bind) {
    // Tried before the write, so that this value goes straight into the file if the file has
    // become writable.
    if (copyOfFile_) {
        RetryFile();
    }
    for (bool movedIntoMemory = false;;) {
        sqlite3_stmt* statement = statements_.*which;
        if (statement == nullptr) {
            return;
        }
        std::string problem;
        OpenFailure failure = OpenFailure::None;
        {
            // The inner scope resets the statement before MoveIntoMemory finalizes it; a reset
            // after that would touch freed memory.
            ResetOnExit reset(statement);
            bind(statement);
            // Outside an explicit transaction each statement commits on its own, synced to disk
            // (synchronous=FULL).
            if (sqlite3_step(statement) == SQLITE_DONE) {
                PersistWrites();
                return;
            }
            // Both are read before the reset or another call on db_ can change the connection's
            // error.
            problem = sqlite3_errmsg(db_);
            failure = sqlite::FailureOf(db_);
        }
        // The disk filled up or the file turned read-only during play: what the file holds is sound, so
        // play on from a copy of it and make this write there.
        if (!movedIntoMemory && !InMemory() && failure == OpenFailure::Unwritable &&
            MoveIntoMemory(problem)) {
            // Allows one repeat. If the write fails on the copy as well, it is logged and given
            // up.
            movedIntoMemory = true;
            continue;
        }
        if (log_ != nullptr) {
            log_->Error("progress store: writing '{}' failed: {}", key, problem);
        }
        return;
    }
}

// The copy and its statements are complete before a member changes, so a false result leaves the
// store on its file and Write reports the original error.
bool KeyValueStore::MoveIntoMemory(const std::string& problem) {
    std::string copyProblem;
    sqlite3* copy = sqlite::CopyIntoMemory(db_, copyProblem);
    Statements statements;
    if (copy == nullptr || !Prepare(copy, statements, copyProblem)) {
        Finalize(statements);
        sqlite3_close(copy);
        return false;
    }
    Finalize(statements_);
    // Closing tries to checkpoint the WAL; where that cannot be written the WAL stays for the next open.
    sqlite3_close(db_);
    db_ = copy;
    statements_ = statements;
    unwritableFile_ = std::move(path_);
    // A moved-from path has no guaranteed value, so it is emptied explicitly.
    path_.clear();
    copyOfFile_ = true;
    // Makes the first retry wait a full interval, since the file has only just failed.
    lastAttempt_ = std::chrono::steady_clock::now();
    if (log_ != nullptr) {
        log_->Error(
            "progress store: {} cannot be written any more ({}); it is kept as it is and this session plays "
            "on from a copy in memory, written back into it once it can be written",
            unwritableFile_.string(), problem);
    }
    return true;
}

// Runs as part of a write, so there is no timer and a session without writes does not retry. The
// steady clock keeps changes of the system time from affecting the interval.
void KeyValueStore::RetryFile() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastAttempt_ < retryInterval_) {
        return;
    }
    // Stamped before the attempt, so a failed one also waits out the interval.
    lastAttempt_ = now;
    // Still unwritable is the expected answer most times: it was reported when the store left the file.
    std::string problem;
    OpenFailure failure = OpenFailure::None;
    sqlite3* file = OpenVerified(unwritableFile_, problem, failure);
    if (file == nullptr) {
        return;
    }
    // Replaced meanwhile by a file whose table is not the store's: never written over in place.
    if (CheckEntriesLayout(file, problem) != OpenFailure::None) {
        sqlite3_close(file);
        return;
    }
    Statements statements;
    // The members switch over only after all three steps succeed. If Prepare fails after the
    // entries were written, the session stays in memory and the next retry copies the full set
    // again.
    if (!Execute(file, CreateTable, problem) || !WriteBack(file, problem) ||
        !Prepare(file, statements, problem)) {
        Finalize(statements);
        sqlite3_close(file);
        return;
    }
    // From here the file is the store again. The memory copy can go, because its entries are
    // already committed to the file.
    Finalize(statements_);
    sqlite3_close(db_);
    db_ = file;
    statements_ = statements;
    path_ = std::move(unwritableFile_);
    unwritableFile_.clear();
    copyOfFile_ = false;
    if (log_ != nullptr) {
        log_->Info("progress store: {} can be written again; this session's progress is back in it",
                   path_.string());
    }
}

// Replaces the file's whole contents with this session's entries; PersistWrites follows only after
// a successful commit.
bool KeyValueStore::WriteBack(sqlite3* file, std::string& outProblem) const {
    if (db_ == nullptr || !CopyEntries(db_, file, outProblem)) {
        return false;
    }
    PersistWrites();
    return true;
}

// BEGIN IMMEDIATE asks for the write lock at once, so a read-only database fails here without an
// entry being changed. The rollback ends the empty transaction.
bool KeyValueStore::TakesWrites(sqlite3* copy) {
    std::string ignored;
    return Execute(copy, "BEGIN IMMEDIATE", ignored) && Execute(copy, "ROLLBACK", ignored);
}

// Takes ownership of `copy`: it is returned as it is, or closed after its entries have moved to a
// new database. A null `copy` passes through as null.
sqlite3* KeyValueStore::Writable(sqlite3* copy, bool takesWrites, std::string& outProblem) {
    // A page-for-page copy keeps the file's header, and a header that forbids writing (a write version
    // above 2) makes the copy read-only too; then only the entries are copied, into a fresh table.
    if (copy == nullptr || takesWrites) {
        return copy;
    }
    sqlite3* fresh = nullptr;
    bool copied = sqlite3_open_v2(":memory:", &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                      SQLITE_OK &&
                  Execute(fresh, CreateTable, outProblem) && CopyEntries(copy, fresh, outProblem);
    sqlite3_close(copy);
    if (!copied) {
        // May be null or partly filled at this point; closing null does nothing.
        sqlite3_close(fresh);
        return nullptr;
    }
    return fresh;
}

// Makes `to` hold exactly the entries of `from`. One transaction covers the delete and the
// inserts, so a failure part-way leaves the earlier contents of `to` in place.
bool KeyValueStore::CopyEntries(sqlite3* from, sqlite3* to, std::string& outProblem) {
    if (!Execute(to, "BEGIN IMMEDIATE", outProblem)) {
        return false;
    }
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* insert = nullptr;
    // The delete comes first so that keys erased during the session do not survive in `to`, and so
    // that the plain INSERT meets no existing key.
    bool written =
        Execute(to, "DELETE FROM entries", outProblem) &&
        sqlite3_prepare_v2(from, "SELECT key, value FROM entries", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(to, "INSERT INTO entries (key, value) VALUES (?1, ?2)", -1, &insert, nullptr) ==
            SQLITE_OK;
    int rc = SQLITE_DONE;
    while (written && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        // Binding the column's value as it is keeps its kind: the text "150" arrives as text and
        // the integer 150 as an integer.
        sqlite3_bind_value(insert, 1, sqlite3_column_value(read, 0));
        sqlite3_bind_value(insert, 2, sqlite3_column_value(read, 1));
        written = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    // The loop also ends when reading fails, and then `rc` is not SQLITE_DONE. Without this test a
    // partial copy would be committed.
    written = written && rc == SQLITE_DONE;
    if (!written && outProblem.empty()) {
        outProblem = sqlite3_errmsg(to);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    std::string ignored;
    // A failed COMMIT can leave the transaction open, so it is rolled back too. The rollback's own
    // error is dropped to keep the first problem text.
    if (!written || !Execute(to, "COMMIT", outProblem)) {
        Execute(to, "ROLLBACK", ignored);
        return false;
    }
    return true;
}

}  // namespace engine

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;
namespace sqlite {
enum class OpenFailure;
}

// The player's progress file inside the data directory.
inline constexpr const char* StoreFileName = "progress.db";

// $XDG_DATA_HOME/longshot, else ~/.local/share/longshot.
std::filesystem::path DefaultDataDir();

// A key-value preference store on SQLite. A value is text or an integer and keeps its kind: reading a
// text entry as an integer (or the reverse) finds nothing. Every write is its own committed
// transaction, so it is on disk when the call returns.
class KeyValueStore {
public:
    // Opens or creates the file (and its folders). A file that is not a sound database, or whose entries
    // table is laid out otherwise than the store makes it, is moved aside to "<name>.corrupt-<time>" and a
    // fresh one is started. A sound file that cannot be written (a full disk, a read-only file), at the
    // start or later, is left untouched and the store plays on from a copy of it in memory; a write after
    // the retry interval tries the file again, and once it can be written the copy is written back into it
    // and the store uses the file from then on. If the location cannot be used at all the store lives in
    // memory. Either way the reason is logged as an error and a usable store returned.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file, Log& log);
    // A store that forgets everything when destroyed; write failures go to `log` when one is given.
    static std::unique_ptr<KeyValueStore> OpenInMemory(Log* log = nullptr);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    std::optional<std::int64_t> GetInt(std::string_view key) const;
    void SetInt(std::string_view key, std::int64_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every write already commits; kept so callers can state where they expect durability.
    void Flush() {}

    // Runs SQLite's full integrity check over the file.
    bool CheckIntegrity() const;
    // The file behind the store; empty for a store in memory.
    const std::filesystem::path& Path() const { return path_; }
    bool InMemory() const { return path_.empty(); }
    // The sound file this store could not write and copied instead; empty otherwise.
    const std::filesystem::path& UnwritableFile() const { return unwritableFile_; }

    // How long a store playing on from a copy waits after a failed attempt before it tries the file again.
    static constexpr std::chrono::seconds DefaultRetryInterval{10};
    void SetRetryInterval(std::chrono::steady_clock::duration interval) { retryInterval_ = interval; }

private:
    struct Statements {
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* erase = nullptr;
        sqlite3_stmt* eraseAll = nullptr;
    };

    // Takes ownership of `db`; returns null (having closed it) when the table or statements cannot be made.
    static std::unique_ptr<KeyValueStore> Create(sqlite3* db, std::filesystem::path path, Log* log,
                                                 std::string& outProblem, sqlite::OpenFailure& outFailure);
    // The store on a copy of a sound file that cannot be written; null when the copy shows the file's
    // table is not the store's (`problem` then says how), so the file is damaged after all.
    static std::unique_ptr<KeyValueStore> OpenCopyOf(const std::filesystem::path& file, std::string& problem,
                                                     Log& log);
    KeyValueStore(sqlite3* db, std::filesystem::path path, Log* log);

    // Runs the statement `which`, bound by `bind`; a file that cannot be written moves the store onto a
    // copy in memory and the write is made there.
    template <class Bind>
    void Write(sqlite3_stmt* Statements::*which, std::string_view key, const Bind& bind);
    // Prepares every statement on `db`; false (with the reason) when one cannot be.
    static bool Prepare(sqlite3* db, Statements& outStatements, std::string& outProblem);
    static void Finalize(Statements& statements);
    // Moves the store from its file onto a copy of it in memory; false when the file cannot be read.
    bool MoveIntoMemory(const std::string& problem);
    // Tries the unwritable file again once the retry interval has passed since the last attempt, and
    // writes the copy back into it when it can be written.
    void RetryFile();
    bool WriteBack(sqlite3* file, std::string& outProblem) const;
    // Every entry of `from` into `to`'s table, replacing what it held, in one transaction.
    static bool CopyEntries(sqlite3* from, sqlite3* to, std::string& outProblem);
    // Whether a copy in memory takes writes. Asked before anything else runs on it: once its schema has been
    // read, a copy whose header forbids writing lets a transaction begin and fails only at the write.
    static bool TakesWrites(sqlite3* copy);
    // `copy` itself when it takes writes, else a fresh copy of its entries (closing `copy`).
    static sqlite3* Writable(sqlite3* copy, bool takesWrites, std::string& outProblem);
    // Steps a lookup; true when it found a row, failures other than "no row" are logged.
    bool StepRead(sqlite3_stmt* statement, std::string_view key) const;

    sqlite3* db_ = nullptr;
    Statements statements_;
    std::filesystem::path path_;
    std::filesystem::path unwritableFile_;
    // The store in memory holds what the unwritable file held (not defaults), so it may be written back.
    bool copyOfFile_ = false;
    std::chrono::steady_clock::time_point lastAttempt_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration retryInterval_ = DefaultRetryInterval;
    Log* log_ = nullptr;
};

}  // namespace engine

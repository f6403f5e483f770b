#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

// What every SQLite file of the game shares (the progress store, the analytics queue): how it is opened
// and proved sound, and how a broken one is put aside. Engine-internal: game code never sees SQLite.
namespace engine::sqlite {

// Puts a statement back for its next use; an unreset read would hold its snapshot and stall checkpoints.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Binds a copy of the text (an empty view binds the empty text, never NULL).
void BindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string ColumnText(sqlite3_stmt* statement, int column);

// Runs `sql` to its end, failing the way sqlite3_exec does; `outFirstRow` gets the first column of the
// first row, if any.
bool Execute(sqlite3* db, const char* sql, std::string& outProblem, std::string* outFirstRow = nullptr);

// Why a file could not be used. Only Corrupt means the file itself is bad; a full disk, a read-only file
// or folder, or an I/O error leave a sound file that must be kept for when it can be written again.
enum class OpenFailure { None, Busy, Unwritable, Corrupt };

// The kind of failure the connection's last error stands for.
OpenFailure FailureOf(sqlite3* db);

// Opens or creates the file and proves it sound: WAL journal, full sync, a passed integrity check, and
// writable. Null (with the reason) otherwise.
sqlite3* OpenVerified(const std::filesystem::path& file, std::string& outProblem, OpenFailure& outFailure);

// A copy in memory of what a file holds, read without writing to it; null when it cannot be read.
sqlite3* CopyIntoMemory(const std::filesystem::path& file, std::string& outProblem);
// A copy in memory of what an open connection's database holds; null when it cannot be read.
sqlite3* CopyIntoMemory(sqlite3* source, std::string& outProblem);

// Renames the file to "<name>.corrupt-<time>", taking its WAL along: left behind, SQLite would replay
// the old file's pages into a fresh one. Returns the new name, or empty when the file cannot move.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& outProblem);

}  // namespace engine::sqlite

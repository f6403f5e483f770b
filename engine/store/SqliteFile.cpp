#include "engine/store/SqliteFile.h"

#include <ctime>
#include <system_error>
#include <utility>

namespace engine::sqlite {
namespace fs = std::filesystem;

namespace {

// UTC in fixed-width fields, always 15 characters with a four-digit year, so names sort by time
// and hold no spaces or colons.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite binds a null pointer as NULL, so a view without data is pointed at an empty literal
    // instead.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // Fetch the text first: that call may convert the value, and the byte count must describe the
    // converted form. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool Execute(sqlite3* db, const char* sql, std::string& outProblem, std::string* outFirstRow) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        outProblem = sqlite3_errmsg(db);
        return false;
    }
    int rc = sqlite3_step(statement);
    // The first row is copied before the next step, which would invalidate it. Without a row
    // outFirstRow keeps its old content.
    if (rc == SQLITE_ROW && outFirstRow != nullptr) {
        *outFirstRow = ColumnText(statement, 0);
    }
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE) {
        // The message must be read before another call on the connection replaces it.
        outProblem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

sqlite3* OpenVerified(const fs::path& file, std::string& outProblem, OpenFailure& outFailure) {
    outFailure = OpenFailure::Unusable;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](std::string problem) -> sqlite3* {
        // The low byte is the primary code: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5,
        // SQLITE_BUSY. It is read before the close below, after which the connection is gone.
        const int code = db != nullptr ? sqlite3_errcode(db) & 0xff : SQLITE_CANTOPEN;
        outFailure =
            (code == SQLITE_BUSY || code == SQLITE_LOCKED) ? OpenFailure::Busy : OpenFailure::Unusable;
        outProblem = std::move(problem);
        sqlite3_close(db);
        return nullptr;
    };
    if (rc != SQLITE_OK) {
        return fail(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    // Another instance of the game may be mid-write; wait for it rather than judge the file broken.
    sqlite3_busy_timeout(db, 2000);
    std::string problem;
    std::string value;
    if (!Execute(db, "PRAGMA journal_mode=WAL", problem, &value)) {
        return fail(problem);
    }
    // SQLite answers with the mode now in force and may keep the old one without an error, so the
    // answer itself is checked.
    if (value != "wal") {
        return fail("the journal cannot be switched to WAL (got '" + value + "')");
    }
    if (!Execute(db, "PRAGMA synchronous=FULL", problem)) {
        return fail(problem);
    }
    if (!Execute(db, "PRAGMA integrity_check", problem, &value)) {
        return fail(problem);
    }
    // Damage is reported as result rows, not as an error code.
    if (value != "ok") {
        return fail("integrity check failed: " + value);
    }
    // Opening for read and write can quietly fall back to read-only on a protected file.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail("the file is read-only");
    }
    outFailure = OpenFailure::None;
    return db;
}

fs::path MoveAside(const fs::path& file, std::string& outProblem) {
    const std::string stem = file.filename().string() + ".corrupt-" + Timestamp();
    fs::path aside = file.parent_path() / stem;
    std::error_code error;
    // Two moves within one second would share a name, so the later ones get "-2", "-3" and so on.
    for (int attempt = 2; fs::exists(aside, error); ++attempt) {
        aside = file.parent_path() / (stem + "-" + std::to_string(attempt));
    }
    fs::rename(file, aside, error);
    if (error) {
        outProblem = error.message();
        return {};
    }
    // The sidecars take the new name plus their suffix, which keeps them paired with the moved
    // database. One that cannot be renamed is deleted, so that it never meets the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path sidecar(file.string() + suffix);
        if (!fs::exists(sidecar, error)) {
            continue;
        }
        fs::rename(sidecar, fs::path(aside.string() + suffix), error);
        if (error && !fs::remove(sidecar, error)) {
            outProblem = "cannot move " + sidecar.string() + ": " + error.message();
            return {};
        }
    }
    return aside;
}

}  // namespace engine::sqlite

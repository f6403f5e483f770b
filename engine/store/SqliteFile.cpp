#include "engine/store/SqliteFile.h"

#include <ctime>
#include <system_error>
#include <utility>

namespace engine::sqlite {
namespace fs = std::filesystem;

namespace {

// UTC as eight digits, a hyphen and six digits: 15 characters, none of which needs care in a file
// name.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &utc);
    return text;
}

// The path with the characters a URI gives meaning to escaped.
std::string UriPath(const fs::path& file) {
    std::string out;
    for (const char c : fs::absolute(file).string()) {
        // '?' is 0x3F and becomes "%3F". '%' has to be escaped as well, or a file name holding
        // "%41" would be decoded to "A" and name another file.
        if (c == '%' || c == '?' || c == '#') {
            constexpr char Digits[] = "0123456789ABCDEF";
            out += '%';
            out += Digits[static_cast<unsigned char>(c) >> 4];
            out += Digits[static_cast<unsigned char>(c) & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default-constructed view has a null data pointer, which sqlite3_bind_text would store as
    // NULL.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before the byte count because fetching it may convert the value to
    // UTF-8, and the count has to describe that form. A NULL column gives a null pointer and zero
    // bytes, hence an empty string.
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
    // The row is copied before the next step, which invalidates the column's memory. With no row,
    // outFirstRow keeps what it held.
    if (rc == SQLITE_ROW && outFirstRow != nullptr) {
        *outFirstRow = ColumnText(statement, 0);
    }
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE) {
        outProblem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

OpenFailure FailureOf(sqlite3* db) {
    // The mask reduces an extended code to its primary one: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is
    // 5, SQLITE_BUSY.
    const int code = db != nullptr ? sqlite3_errcode(db) & 0xff : SQLITE_CANTOPEN;
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenFailure::Corrupt;
        // A connection without an error lands here too, so a refusal that SQLite does not report
        // as an error counts as Unwritable.
        default:
            return OpenFailure::Unwritable;
    }
}

sqlite3* OpenVerified(const fs::path& file, std::string& outProblem, OpenFailure& outFailure) {
    outFailure = OpenFailure::Unwritable;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool corrupt = false;
    // The kind is read before the close, which frees the connection along with its error. The
    // `corrupt` flag takes precedence because an integrity check that runs to its end and finds
    // damage leaves no error code behind.
    auto fail = [&](std::string problem) -> sqlite3* {
        outFailure = corrupt ? OpenFailure::Corrupt : FailureOf(db);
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
    // A file that cannot be switched to WAL is kept for later only when it is sound: a read-only one (or
    // one whose header forbids writing) may be broken as well.
    auto failUnlessBroken = [&](std::string why) -> sqlite3* {
        // Saved now because the integrity check below replaces the connection's last error. `fail`
        // would then classify the check's outcome, so the saved kind is put back after it.
        const OpenFailure kind = FailureOf(db);
        std::string ignored;
        std::string verdict;
        // A locked file says nothing about its soundness, so the check is skipped. Otherwise a
        // verdict other than "ok" means corrupt, and a check that cannot run means corrupt only if
        // its own error says so.
        if (kind != OpenFailure::Busy) {
            corrupt = Execute(db, "PRAGMA integrity_check", ignored, &verdict)
                          ? verdict != "ok"
                          : FailureOf(db) == OpenFailure::Corrupt;
        }
        if (corrupt) {
            return fail(std::move(why) +
                        "; integrity check failed: " + (verdict.empty() ? ignored : verdict));
        }
        sqlite3* failed = fail(std::move(why));
        outFailure = kind;
        return failed;
    };
    if (!Execute(db, "PRAGMA journal_mode=WAL", problem, &value)) {
        return failUnlessBroken(problem);
    }
    if (value != "wal") {
        return failUnlessBroken("the journal cannot be switched to WAL (got '" + value + "')");
    }
    if (!Execute(db, "PRAGMA synchronous=FULL", problem)) {
        return failUnlessBroken(problem);
    }
    if (!Execute(db, "PRAGMA integrity_check", problem, &value)) {
        return fail(problem);
    }
    if (value != "ok") {
        corrupt = true;
        return fail("integrity check failed: " + value);
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail("the file is read-only");
    }
    outFailure = OpenFailure::None;
    return db;
}

sqlite3* CopyIntoMemory(const fs::path& file, std::string& outProblem) {
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    // Without the create flag a missing file is an error here, not a new empty database.
    int rc = sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // Opening alone reads nothing; this query forces a read, so a file that opens but cannot
        // be read also takes the fallback below.
        rc = Execute(source, "SELECT count(*) FROM sqlite_schema", outProblem) ? SQLITE_OK : SQLITE_CANTOPEN;
    }
    if (rc != SQLITE_OK) {
        // A reader of a WAL file needs its shared-memory file; where that cannot be made (a full disk, a
        // read-only folder) the file is read as it stands on disk, which after a clean close is all of it.
        sqlite3_close(source);
        source = nullptr;
        rc = sqlite3_open_v2(("file:" + UriPath(file) + "?immutable=1").c_str(), &source,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc == SQLITE_OK) {
        copy = CopyIntoMemory(source, outProblem);
    } else {
        outProblem = sqlite3_errstr(rc);
    }
    sqlite3_close(source);
    return copy;
}

sqlite3* CopyIntoMemory(sqlite3* source, std::string& outProblem) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        // A page count of -1 copies the whole database in one step, which reports success as
        // SQLITE_DONE. If the backup cannot start, the error is on the destination connection.
        // Whole pages are copied, so a header that forbids writing comes along.
        rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        sqlite3_backup_finish(backup);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) {
        outProblem = sqlite3_errstr(rc);
        sqlite3_close(copy);
        copy = nullptr;
    }
    return copy;
}

fs::path MoveAside(const fs::path& file, std::string& outProblem) {
    const std::string stem = file.filename().string() + ".corrupt-" + Timestamp();
    fs::path aside = file.parent_path() / stem;
    std::error_code error;
    // Names already taken get a counter from 2: "<stem>", then "<stem>-2", then "<stem>-3". An
    // earlier broken file is thus not overwritten by the rename.
    for (int attempt = 2; fs::exists(aside, error); ++attempt) {
        aside = file.parent_path() / (stem + "-" + std::to_string(attempt));
    }
    fs::rename(file, aside, error);
    if (error) {
        outProblem = error.message();
        return {};
    }
    // The sidecars take the new name plus their suffix, so they still pair with the moved
    // database. One that cannot be renamed is deleted; if that fails too, the result is empty
    // although the main file has already moved.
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

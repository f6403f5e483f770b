// A progress file whose `entries` table is not the one the store makes is damaged, however sound the
// database around it: moved aside with its rows, a fresh file started, the reason logged. A read-only
// such file is no sound progress to play on from either. A table laid out the store's way is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/store/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using store_test::KeyValueStoreTest;
using store_test::MovedAside;

// Runs `sql` on a new database at `file`.
void MakeDatabase(const fs::path& file, const std::string& sql) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The first column of each row `query` gives on `file`, as text; empty when it cannot be read.
std::vector<std::string> Rows(const fs::path& file, const char* query) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Immutable: reading makes no sidecar files beside it.
    if (sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, query,
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] != nullptr ? values[0]
                                                                                               : "");
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

// A header whose write version is above 2 makes SQLite open the file read-only, as a read-only file would.
void MakeHeaderReadOnly(const fs::path& file) {
    std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
    header.seekp(18);
    header.put('\x03');
}

struct Layout {
    const char* name;
    const char* sql;  // makes the table and puts LevelKey = 5 in it, under its own column names
};

const Layout WrongLayouts[] = {
    {"OtherColumns",
     "CREATE TABLE entries (name TEXT PRIMARY KEY, data); INSERT INTO entries VALUES ('LevelKey', 5)"},
    // A declared type would turn the text "150" into a number.
    {"TypedValue",
     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
     "INSERT INTO entries VALUES ('LevelKey', 5)"},
    // Without the key as primary key a rewrite adds a second row instead of replacing the first.
    {"KeyNotUnique",
     "CREATE TABLE entries (key TEXT NOT NULL, value NOT NULL); INSERT INTO entries VALUES ('LevelKey', 5)"},
    {"ExtraColumn",
     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, stamp INTEGER NOT NULL);"
     "INSERT INTO entries VALUES ('LevelKey', 5, 1)"},
    {"AView",
     "CREATE TABLE saved (k TEXT PRIMARY KEY, v); INSERT INTO saved VALUES ('LevelKey', 5);"
     "CREATE VIEW entries AS SELECT k AS key, v AS value FROM saved"},
};

struct LayoutCase {
    Layout layout;
    bool readOnlyHeader;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* out) {
    *out << layoutCase.layout.name << (layoutCase.readOnlyHeader ? " read-only" : "");
}

class WrongEntriesLayoutTest : public KeyValueStoreTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(WrongEntriesLayoutTest, IsMovedAsideWithItsRowsAndAFreshStoreKeepsKindsAndWrites) {
    const LayoutCase& layoutCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(MakeDatabase(file, layoutCase.layout.sql));
    if (layoutCase.readOnlyHeader) {
        MakeHeaderReadOnly(file);
    }

    auto store = Open();
    EXPECT_FALSE(store->InMemory()) << "a fresh file takes the damaged one's place";
    EXPECT_TRUE(store->UnwritableFile().empty());
    EXPECT_TRUE(log.HasCaptured("wrong layout") || log.HasCaptured("not a table"));
    EXPECT_TRUE(log.HasCaptured("moved it to"));
    EXPECT_FALSE(store->HasKey("LevelKey")) << "the fresh store starts with defaults";
    const std::vector<fs::path> aside = MovedAside(file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Rows(aside[0], "SELECT count(*) FROM entries"), std::vector<std::string>{"1"})
        << "the damaged file keeps what it held";

    store->SetString("Money", "150");
    store->SetInt("LevelKey", 6);
    store->SetInt("LevelKey", 7);
    store.reset();
    log.ClearCaptured();
    store = Open();
    EXPECT_EQ(store->GetString("Money"), "150");
    EXPECT_EQ(store->GetInt("Money"), std::nullopt) << "text stays text";
    EXPECT_EQ(store->GetInt("LevelKey"), 7);
    EXPECT_TRUE(log.Captured().empty()) << log.Captured().front().text;
    EXPECT_EQ(MovedAside(file.parent_path()).size(), 1u);
}

std::vector<LayoutCase> EveryWrongLayoutBothWays() {
    std::vector<LayoutCase> cases;
    for (const Layout& layout : WrongLayouts) {
        cases.push_back({layout, false});
        cases.push_back({layout, true});
    }
    return cases;
}

std::string LayoutCaseName(const testing::TestParamInfo<LayoutCase>& info) {
    return std::string(info.param.layout.name) + (info.param.readOnlyHeader ? "ReadOnly" : "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, WrongEntriesLayoutTest, testing::ValuesIn(EveryWrongLayoutBothWays()),
                         LayoutCaseName);

// The store's own columns, made by hand in other letter case and without its check on the values' kinds:
// nothing is wrong with it.
TEST_F(KeyValueStoreTest, ATableLaidOutTheStoresWayIsKept) {
    ASSERT_NO_FATAL_FAILURE(
        MakeDatabase(file,
                     "CREATE TABLE Entries (Key text PRIMARY KEY NOT NULL, Value NOT NULL);"
                     "INSERT INTO Entries VALUES ('LevelKey', 5), ('Money', '150')"));
    auto store = Open();
    EXPECT_FALSE(store->InMemory());
    EXPECT_EQ(store->GetInt("LevelKey"), 5);
    EXPECT_EQ(store->GetString("Money"), "150");
    EXPECT_TRUE(MovedAside(file.parent_path()).empty());
    EXPECT_TRUE(log.Captured().empty());
}

}  // namespace

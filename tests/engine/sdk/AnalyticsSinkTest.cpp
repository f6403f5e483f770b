/*
 * Runs an analytics sink against a real SQLite queue file and a real JSON-lines export file in a
 * temporary folder, and checks what ends up in each. Events go in through ReportEvent or straight
 * into the queue, Flush moves them to the export file, and the tests read that file back line by
 * line. The queue and the export must agree on event ids, so several tests close the sink and open
 * another on the same files, as a restart would. Others damage the queue, the export or the disk
 * between the two sessions.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/JsonLinesExporter.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Keeps each object's keys in file order, which lets a test compare parameter order through
// dump(). A line that is not valid JSON makes parse throw, so a torn line fails the test instead
// of being passed over.
std::vector<nlohmann::ordered_json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

class AnalyticsSinkTest : public ::testing::Test {
protected:
    // Capturing has to be on before a queue is opened, because tests look for messages logged
    // during Open.
    AnalyticsSinkTest() {
        log.SetCapture(true);
        log.SetConsole(false);
    }
    // Each call opens the same queueFile, so a second call after a reset stands for the next
    // session. Only the export path can differ.
    std::unique_ptr<engine::AnalyticsSink> OpenSink(const fs::path& out) {
        return std::make_unique<engine::AnalyticsSink>(log, engine::AnalyticsQueue::Open(queueFile, log),
                                                       std::make_unique<engine::JsonLinesExporter>(out));
    }

    // The two paths are built from dir, so dir must stay declared before them.
    testing_support::TempDir dir{"analytics"};
    fs::path queueFile = dir.Path() / engine::AnalyticsQueueFileName;
    fs::path outFile = dir.Path() / engine::AnalyticsExportFileName;
    engine::Log log{"analytics-test"};
};

TEST_F(AnalyticsSinkTest, FlushWritesEachEventOnceOldestFirstWithTypedParametersInOrder) {
    auto sink = OpenSink(outFile);
    ASSERT_FALSE(sink->Queue().InMemory());
    // The keys are deliberately not alphabetical, so sorting them anywhere on the way would show.
    // 0.5 is exact in binary and prints back as 0.5, and the quotes and semicolon would break SQL
    // or JSON put together without escaping.
    sink->ReportEvent("first",
                      {{"z", 1}, {"a", 0.5f}, {"m", true}, {"b", std::string("it's \"quoted\"; DROP")}});
    sink->ReportEvent("second", {});
    EXPECT_TRUE(sink->Flush());
    EXPECT_TRUE(sink->Flush()) << "a second flush has nothing to add";
    sink->ReportEvent("third", {{"n", -7}});
    EXPECT_TRUE(sink->Flush());

    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[1]["event"], "second");
    EXPECT_EQ(lines[2]["event"], "third");
    EXPECT_LT(lines[0]["id"].get<int>(), lines[1]["id"].get<int>());
    EXPECT_LT(lines[1]["id"].get<int>(), lines[2]["id"].get<int>());
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"z":1,"a":0.5,"m":true,"b":"it's \"quoted\"; DROP"})");
    EXPECT_EQ(sink->Queue().Count(), 0u);
    // An emptied queue still remembers the last id it handed over.
    EXPECT_EQ(sink->Queue().ExportedThrough(), lines[2]["id"].get<std::int64_t>());
}

TEST_F(AnalyticsSinkTest, AnUnwritableFileKeepsTheEventsQueuedAndLogsAnError) {
    // The parent folder is never created, so the export file cannot be opened.
    const fs::path blocked = dir.Path() / "missing-folder" / "out.jsonl";
    {
        auto sink = OpenSink(blocked);
        sink->ReportEvent("kept", {{"n", 1}});
        sink->ReportEvent("kept", {{"n", 2}});
        EXPECT_FALSE(sink->Flush());
        EXPECT_EQ(sink->Queue().Count(), 2u);
        EXPECT_TRUE(log.HasCaptured("cannot export 2 event(s)"))
            << (log.Captured().empty() ? "" : log.Captured().back().text);
    }
    // Still there after a restart, and delivered once the file can be written.
    auto sink = OpenSink(outFile);
    EXPECT_EQ(sink->Queue().Count(), 2u);
    EXPECT_TRUE(sink->Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"]["n"], 1);
    EXPECT_EQ(lines[1]["parameters"]["n"], 2);
}

TEST_F(AnalyticsSinkTest, EventsAlreadyInTheFileAreSkippedAndATornLastLineIsCut) {
    // The queue is opened without a sink so that its events can be written to the export file by
    // hand before a flush sees them.
    auto queue = engine::AnalyticsQueue::Open(queueFile, log);
    for (int n = 0; n < 3; ++n) {
        queue->Push("e", {{"n", n}}, 0.0);
    }
    const auto pending = queue->Pending(10);
    ASSERT_EQ(pending.size(), 3u);
    // As if the last run exported the first event, died before the queue heard, and then died again in
    // the middle of writing the second line.
    std::ofstream(outFile) << engine::JsonLinesExporter::LineOf(pending[0])
                           << engine::JsonLinesExporter::LineOf(pending[1]).substr(0, 12);
    // The temporary stream above has closed by now, so its text is on disk. The file holds event 0
    // whole and 12 characters of event 1; the flush has to skip 0, cut the fragment and write 1
    // and 2, giving three lines.
    engine::AnalyticsSink sink(log, std::move(queue), std::make_unique<engine::JsonLinesExporter>(outFile));
    EXPECT_TRUE(sink.Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(lines[static_cast<std::size_t>(n)]["parameters"]["n"], n);
    }
}

TEST_F(AnalyticsSinkTest, IdsKeepRisingAfterTheQueueWasEmptied) {
    auto sink = OpenSink(outFile);
    sink->ReportEvent("a", {});
    ASSERT_TRUE(sink->Flush());
    // Without this reset the assignment below would open the second sink while the first still
    // held the queue file.
    sink.reset();
    sink = OpenSink(outFile);
    sink->ReportEvent("b", {});
    ASSERT_TRUE(sink->Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 2u) << "an id handed out again would be skipped as already exported";
    EXPECT_GT(lines[1]["id"].get<int>(), lines[0]["id"].get<int>());
}

TEST_F(AnalyticsSinkTest, AQueueStartedOverBesideTheOldExportNumbersItsEventsAfterIt) {
    auto sink = OpenSink(outFile);
    for (const char* name : {"a", "b", "c"}) {
        sink->ReportEvent(name, {});
    }
    ASSERT_TRUE(sink->Flush());
    sink.reset();
    // SQLite may keep a write-ahead log and its index beside the database, and a leftover log must
    // not meet the new file. Removing a file that does not exist is no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(queueFile.string() + suffix);
    }

    // The new queue has no memory of earlier ids; only the export file does. If a, b and c had ids
    // 1 to 3, d and e must get ids above 3.
    sink = OpenSink(outFile);
    sink->ReportEvent("d", {});
    sink->ReportEvent("e", {});
    ASSERT_TRUE(sink->Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 5u) << "events of the new queue must not be skipped as delivered";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GT(lines[i]["id"].get<int>(), lines[i - 1]["id"].get<int>());
    }
    EXPECT_EQ(lines[4]["event"], "e");
    EXPECT_EQ(sink->Queue().Count(), 0u);
}

TEST_F(AnalyticsSinkTest, UnreadableQueuedRowsAreDroppedWithAnErrorAndTheRestExported) {
    // This first sink also creates the events table that the raw inserts below need.
    auto sink = OpenSink(outFile);
    sink->ReportEvent("before", {{"n", 1}});
    sink.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(queueFile.c_str(), &db), SQLITE_OK);
        // Inserted directly to get past the sink's own handling. SQLite's CAST from a blob to TEXT
        // does not check the encoding, so such bytes are stored as they are.
        const char* rows[] = {
            "INSERT INTO events (name, parameters, created_at) VALUES (CAST(x'ff61fe' AS TEXT), '{}', 0)",
            "INSERT INTO events (name, parameters, created_at) VALUES ('bad parameters', '[1,', 0)",
            "INSERT INTO events (name, parameters, created_at) "
            "VALUES ('not utf-8 inside', CAST(x'7b2261223a2280227d' AS TEXT), 0)",
        };
        for (const char* row : rows) {
            EXPECT_EQ(sqlite3_exec(db, row, nullptr, nullptr, nullptr), SQLITE_OK) << row;
        }
        sqlite3_close(db);
    }
    sink = OpenSink(outFile);
    // Bad bytes that arrive through ReportEvent are a different case from the raw rows: this event
    // must still be exported.
    sink->ReportEvent("after", {{"text", std::string("\xff not UTF-8")}});
    EXPECT_TRUE(sink->Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "before");
    EXPECT_EQ(lines[1]["event"], "after");
    EXPECT_EQ(sink->Queue().Count(), 0u) << "an unreadable row must not block the queue";
    EXPECT_TRUE(log.HasCaptured("cannot be read"));
}

TEST_F(AnalyticsSinkTest, AQueueOnAFullDiskIsKeptForTheNextSession) {
    {
        auto sink = OpenSink(outFile);
        sink->ReportEvent("waiting", {});
    }
    {
        // Lasts until the end of this block, so the sink opened afterwards has a working disk
        // again.
        const testing_support::FullDisk full;
        auto queue = engine::AnalyticsQueue::Open(queueFile, log);
        EXPECT_TRUE(queue->InMemory());
        // A full disk must not be taken for a broken file, or the waiting event would be moved
        // away with it.
        EXPECT_FALSE(log.HasCaptured("moved it to"));
    }
    auto sink = OpenSink(outFile);
    EXPECT_FALSE(sink->Queue().InMemory());
    EXPECT_EQ(sink->Queue().Count(), 1u) << "the queued event waited out the full disk";
    ASSERT_TRUE(sink->Flush());
    const auto lines = ReadLines(outFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "waiting");
}

TEST_F(AnalyticsSinkTest, ABrokenQueueFileIsMovedAsideAndANewOneStarted) {
    // The text lacks the header SQLite expects at the start of a database, so the file is refused
    // as one.
    std::ofstream(queueFile) << "this is not a database, just some bytes that are long enough to matter";
    auto queue = engine::AnalyticsQueue::Open(queueFile, log);
    // The replacement must be a file on disk, not the in-memory fallback used when the disk is
    // full.
    EXPECT_FALSE(queue->InMemory());
    EXPECT_TRUE(queue->Push("fresh", {}, 0.0));
    EXPECT_TRUE(log.HasCaptured("is unusable"));
}

}  // namespace

// The game process is killed at the worst moments: anywhere in a loop of queueing and flushing, and
// exactly between the export and the queue's commit. Every event queued before the kill must reach the
// file exactly once, in order; nothing may appear twice.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/JsonLinesExporter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The "n" of every exported event, in file order.
std::vector<int> ExportedNumbers(const fs::path& file) {
    std::vector<int> numbers;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(json.is_object()) << "a broken line: " << line;
        if (json.is_object()) {
            numbers.push_back(json["parameters"]["n"].get<int>());
        }
    }
    return numbers;
}

std::unique_ptr<engine::AnalyticsSink> OpenSink(const fs::path& dir, engine::Log& log,
                                                std::unique_ptr<engine::AnalyticsExporter> exporter) {
    return std::make_unique<engine::AnalyticsSink>(
        log, engine::AnalyticsQueue::Open(dir / engine::AnalyticsQueueFileName, log), std::move(exporter));
}

// Exports for real, then dies before the sink can commit.
class DieAfterExport : public engine::JsonLinesExporter {
public:
    using JsonLinesExporter::JsonLinesExporter;
    bool Export(const std::vector<engine::QueuedEvent>& events, std::int64_t& through,
                std::string& problem) override {
        JsonLinesExporter::Export(events, through, problem);
        raise(SIGKILL);
        return true;
    }
};

void WaitKilled(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(AnalyticsSinkKillTest, AKillBetweenExportAndCommitExportsNothingTwice) {
    testing_support::TempDir dir("analytics-kill");
    const fs::path out = dir.Path() / "events.jsonl";
    const pid_t child = fork();
    if (child == 0) {
        engine::Log log("child");
        log.SetConsole(false);
        auto sink = OpenSink(dir.Path(), log, std::make_unique<DieAfterExport>(out));
        for (int n = 0; n < 5; ++n) {
            sink->ReportEvent("e", {{"n", n}});
        }
        sink->Flush();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    WaitKilled(child);
    EXPECT_EQ(ExportedNumbers(out), (std::vector<int>{0, 1, 2, 3, 4}));

    engine::Log log("parent");
    log.SetConsole(false);
    auto sink = OpenSink(dir.Path(), log, std::make_unique<engine::JsonLinesExporter>(out));
    EXPECT_EQ(sink->Queue().Count(), 5u) << "the commit never happened";
    sink->ReportEvent("e", {{"n", 5}});
    EXPECT_TRUE(sink->Flush());
    EXPECT_EQ(sink->Queue().Count(), 0u);
    EXPECT_EQ(ExportedNumbers(out), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

[[noreturn]] void RunReporter(const fs::path& dir, const fs::path& out, int first, int reportFd) {
    engine::Log log("reporter");
    log.SetConsole(false);
    auto sink = OpenSink(dir, log, std::make_unique<engine::JsonLinesExporter>(out));
    for (int n = first;; ++n) {
        sink->ReportEvent("e", {{"n", n}, {"pad", std::string(static_cast<std::size_t>(n % 700), 'x')}});
        // The event is queued: tell the parent before flushing, so a kill mid-flush still counts it.
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(3);
        }
        if (n % 3 == 0) {
            sink->Flush();
        }
    }
}

TEST(AnalyticsSinkKillTest, RandomKillsLoseNothingQueuedAndDuplicateNothing) {
    testing_support::TempDir dir("analytics-kill");
    const fs::path out = dir.Path() / "events.jsonl";
    std::mt19937 random(20240612);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int next = 0;
    std::vector<int> confirmed;  // queued for sure
    std::vector<int> inFlight;   // being queued at a kill: may or may not be there
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            RunReporter(dir.Path(), out, next, fds[1]);
        }
        close(fds[1]);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        WaitKilled(child);
        int n = 0;
        std::optional<int> last;
        while (read(fds[0], &n, sizeof n) == sizeof n) {
            confirmed.push_back(n);
            last = n;
        }
        close(fds[0]);
        inFlight.push_back(last ? *last + 1 : next);
        // The event being queued at the kill may or may not have made it; the next run starts after it.
        next = (last ? *last : next - 1) + 2;
    }

    engine::Log log("parent");
    log.SetConsole(false);
    log.SetCapture(true);
    auto sink = OpenSink(dir.Path(), log, std::make_unique<engine::JsonLinesExporter>(out));
    ASSERT_FALSE(sink->Queue().InMemory());
    EXPECT_TRUE(sink->Flush());
    EXPECT_TRUE(log.Captured().empty()) << log.Captured().front().text;

    const std::vector<int> numbers = ExportedNumbers(out);
    ASSERT_GT(confirmed.size(), 10u) << "without queued events the test proves nothing";
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        ASSERT_LT(numbers[i - 1], numbers[i]) << "out of order or twice at line " << i;
    }
    for (const int n : confirmed) {
        EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), n)) << "event " << n << " was lost";
    }
    for (const int n : numbers) {
        const bool known = std::binary_search(confirmed.begin(), confirmed.end(), n) ||
                           std::find(inFlight.begin(), inFlight.end(), n) != inFlight.end();
        EXPECT_TRUE(known) << "event " << n << " was never queued";
    }
}

}  // namespace

// A writer process is killed with SIGKILL at random moments, over and over. After every kill the store
// must open clean and every key must hold a value the writer wrote: the last one it finished, or the one
// it was in the middle of. Never a torn, mixed or lost value.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

// Write n goes to key n % KeyCount: even keys take n as an integer, odd keys a text made from n whose
// length varies from empty to beyond one database page.
constexpr int KeyCount = 6;

std::string KeyFor(int slot) {
    return (slot % 2 == 0 ? "int-" : "text-") + std::to_string(slot);
}

std::string TextFor(std::int64_t n) {
    const auto length = static_cast<std::size_t>((n * 7919) % 9000);
    return "n=" + std::to_string(n) + ";" + std::string(length, static_cast<char>('a' + n % 26));
}

// The write number a stored value stands for, or -1 when it is not one the writer could have made.
std::int64_t WriteNumberOf(const KeyValueStore& store, int slot) {
    const std::string key = KeyFor(slot);
    if (slot % 2 == 0) {
        const auto value = store.GetInt(key);
        return value && *value % KeyCount == slot ? *value : -1;
    }
    const auto text = store.GetString(key);
    if (!text || !text->starts_with("n=")) {
        return -1;
    }
    std::int64_t n = -1;
    std::from_chars(text->data() + 2, text->data() + text->size(), n);
    return n >= 0 && n % KeyCount == slot && *text == TextFor(n) ? n : -1;
}

[[noreturn]] void RunWriter(const fs::path& file, std::int64_t first, int reportFd) {
    engine::Log log("writer");
    log.SetConsole(false);
    auto store = KeyValueStore::Open(file, log);
    for (std::int64_t n = first;; ++n) {
        const int slot = static_cast<int>(n % KeyCount);
        if (slot % 2 == 0) {
            store->SetInt(KeyFor(slot), n);
        } else {
            store->SetString(KeyFor(slot), TextFor(n));
        }
        // Eight bytes are written to a pipe atomically: the parent sees whole numbers only.
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(3);
        }
    }
}

// Runs a writer from write number `first` for `delay`, kills it, and returns the last write it finished.
std::optional<std::int64_t> RunAndKill(const fs::path& file, std::int64_t first,
                                       std::chrono::milliseconds delay) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunWriter(file, first, fds[1]);
    }
    close(fds[1]);
    EXPECT_GT(child, 0) << "fork failed";
    std::optional<std::int64_t> last;
    if (child > 0) {
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
        std::int64_t n = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) {
            last = n;
        }
    }
    close(fds[0]);
    return last;
}

TEST(KeyValueStoreKillTest, AWriterKilledMidWriteLeavesOnlyWholeValues) {
    testing_support::TempDir dir("store-kill");
    const fs::path file = dir.Path() / engine::StoreFileName;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMs(0, 60);

    // What each key is known to hold (a write number), -1 for nothing yet.
    std::array<std::int64_t, KeyCount> known;
    known.fill(-1);
    std::int64_t next = 0;
    std::int64_t finishedWrites = 0;

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto last = RunAndKill(file, next, std::chrono::milliseconds(delayMs(random)));
        if (last) {
            finishedWrites += *last - next + 1;
            for (std::int64_t n = next; n <= *last; ++n) {
                known[static_cast<std::size_t>(n % KeyCount)] = n;
            }
        }
        // The write that may have been cut short.
        const std::int64_t inFlight = last ? *last + 1 : next;

        engine::Log log("reader");
        log.SetCapture(true);
        log.SetConsole(false);
        auto store = KeyValueStore::Open(file, log);
        ASSERT_FALSE(store->InMemory());
        EXPECT_TRUE(log.Captured().empty()) << log.Captured().front().text;
        EXPECT_TRUE(store->CheckIntegrity());

        for (int slot = 0; slot < KeyCount; ++slot) {
            const bool present = store->HasKey(KeyFor(slot));
            const std::int64_t found = present ? WriteNumberOf(*store, slot) : -1;
            if (present) {
                ASSERT_GE(found, 0) << KeyFor(slot) << " holds a value the writer never wrote";
            }
            const bool isOld = found == known[static_cast<std::size_t>(slot)];
            const bool isInFlight = found == inFlight && inFlight % KeyCount == slot;
            EXPECT_TRUE(isOld || isInFlight) << KeyFor(slot) << " holds write " << found << ", expected "
                                             << known[static_cast<std::size_t>(slot)] << " or " << inFlight;
            known[static_cast<std::size_t>(slot)] = found;
        }
        next = inFlight + 1;
    }
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << "the store was judged broken: " << entry.path();
    }
    // Without finished writes the test proves nothing.
    EXPECT_GT(finishedWrites, 0);
}

}  // namespace

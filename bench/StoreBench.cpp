// Stored progress: one write is one committed, fsynced transaction, so its latency is the disk's. Wall
// time is what a player waits for; CPU time would hide the sync.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"
#include "game/levels/RandomSetsData.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh folder under the temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "longshot-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            dir_ = pattern;
        }
        log_.SetConsole(false);
        store_ = engine::KeyValueStore::Open(dir_ / engine::StoreFileName, log_);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        if (!dir_.empty()) {
            fs::remove_all(dir_, ignored);
        }
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    engine::KeyValueStore& Store() { return *store_; }
    engine::Log& GetLog() { return log_; }
    bool OnDisk() const { return !dir_.empty() && !store_->InMemory(); }

private:
    fs::path dir_;
    engine::Log log_{"bench"};
    std::unique_ptr<engine::KeyValueStore> store_;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(longshot_bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// One SetInt or SetString (alternating), as the level counter and a record would be written.
void BM_StoreWrite(benchmark::State& state) {
    BenchStore bench;
    if (!bench.OnDisk()) {
        state.SkipWithError("no file-backed store in the temp folder");
        return;
    }
    const std::string record =
        R"({"CurrentSetIndex":3,"CurrentLevelIndex":0,"AvailableSets":{"_indices":[2,4]}})";
    std::int64_t level = 1;
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        if (level % 2 == 0) {
            bench.Store().SetInt("LevelKey", level);
        } else {
            bench.Store().SetString("RandomSetDataKey", record);
        }
        ++level;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StoreWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
    BenchStore bench;
    bench.Store().SetString("RandomSetDataKey", R"({"_indices":[0,2]})");
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store().GetString("RandomSetDataKey"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StoreRead)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A record through DataSaver to disk: JSON writing plus the synced write.
void BM_DataSaverSaveRecord(benchmark::State& state) {
    BenchStore bench;
    if (!bench.OnDisk()) {
        state.SkipWithError("no file-backed store in the temp folder");
        return;
    }
    game::DataSaver saver(bench.Store(), bench.GetLog());
    game::RandomSetsData data(0, 12);
    data.CurrentSetIndex = 3;
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        ++data.CurrentLevelIndex;
        saver.Save("RandomSetDataKey", data);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_DataSaverSaveRecord)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same record read back and parsed.
void BM_DataSaverGetRecord(benchmark::State& state) {
    BenchStore bench;
    game::DataSaver saver(bench.Store(), bench.GetLog());
    saver.Save("RandomSetDataKey", game::RandomSetsData(0, 12));
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(saver.Get<game::RandomSetsData>("RandomSetDataKey"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_DataSaverGetRecord)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

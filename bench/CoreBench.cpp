// Costs of the core model's hot paths. `allocs` is heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace {

// `before` must be read just ahead of the timed loop and this called right after it, since the
// difference covers every allocation counted in between. 30 allocations over 10 iterations show as
// 3.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Subscribers are components, so each raise also checks that they are still alive.
class Listener : public engine::Component {
public:
    // 64 bits because the raised values keep growing: raising 1 to 100,000 already sums to about 5
    // billion, past a 32-bit int.
    std::int64_t sum = 0;
    void OnValue(int value) { sum += value; }
};

void BM_EventRaise10(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::Signal<int> signal;
    for (int i = 0; i < 10; ++i) {
        auto* listener = world.ActiveScene().CreateObject("Listener").AddComponent<Listener>();
        signal.Subscribe(listener, &Listener::OnValue);
    }
    // One raise ahead of the count keeps any allocation made only by the first raise out of the
    // result.
    signal.Raise(1);
    const std::uint64_t before = longshot_bench::AllocationCount();
    int value = 0;
    for (auto _ : state) {
        signal.Raise(++value);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_EventRaise10);

class Host : public engine::Component {};

// The coroutine keeps a reference, not a copy, so the counter must live as long as the routine can
// still be resumed. The loop has no exit of its own.
engine::Routine Tick(std::int64_t& resumes) {
    for (;;) {
        // Waiting comes before counting, so starting the routine adds nothing and `resumes` goes
        // up only when a wait ends.
        co_await engine::NextFrame{};
        ++resumes;
    }
}

// One routine waiting a frame at a time: each iteration advances the clock and resumes it once.
void BM_RoutineResume(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto* host = world.ActiveScene().CreateObject("Host").AddComponent<Host>();
    std::int64_t resumes = 0;
    host->StartRoutine(Tick(resumes));
    engine::Time& time = world.GetTime();
    engine::RoutineScheduler& routines = world.Routines();
    for (int i = 0; i < 4; ++i) {
        time.BeginFrame(1.0f / 60.0f);
        routines.Tick();
    }
    // Taken after the four warm-up frames, so their resumes do not enter the check below.
    const std::int64_t resumesBefore = resumes;
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        time.BeginFrame(1.0f / 60.0f);
        routines.Tick();
    }
    ReportAllocations(state, before);
    // Guards the meaning of the timing: 1000 iterations must add exactly 1000 resumes, otherwise
    // the loop timed something other than one resume per frame.
    if (resumes - resumesBefore != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("the routine did not resume once per iteration");
    }
}
BENCHMARK(BM_RoutineResume);

engine::Routine WaitOnce() {
    co_await engine::NextFrame{};
}

// Starting a routine and letting it finish: frames come from the frame pool once warmed up.
void BM_RoutineStartAndFinish(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto* host = world.ActiveScene().CreateObject("Host").AddComponent<Host>();
    engine::Time& time = world.GetTime();
    engine::RoutineScheduler& routines = world.Routines();
    for (int i = 0; i < 4; ++i) {
        host->StartRoutine(WaitOnce());
        time.BeginFrame(1.0f / 60.0f);
        routines.Tick();
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        // The start comes before the clock moves, so the single wait can end in this iteration's
        // Tick and routines do not pile up.
        host->StartRoutine(WaitOnce());
        time.BeginFrame(1.0f / 60.0f);
        routines.Tick();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RoutineStartAndFinish);

}  // namespace

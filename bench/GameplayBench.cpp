// Frame cost of a level in play, headless: the shipped gameplay scene on the heaviest level of the
// catalogue, the finger holding the scope up, throwers walking up and throwing, the bosses hunting the
// victims. The player is immortal so play never ends. `allocs` is heap allocations per frame after the
// warm-up (a minute of play: pools filled, everyone throwing); it should be zero. `median_us` and `p99_us`
// are the median and 99th-percentile frame in CPU time of the playing thread; `awake` is the dynamic bodies
// still simulated at the end (the dead lying still should sleep). BM_GameplayFrame measures after the minute,
// with the victims dead and settled; BM_GameplayFrameHunt measures while every victim is still alive and the
// bosses hunt them (the level is played again from the start whenever one falls). BM_GameplayFrameEnemies/N
// adds throwers to the same level until N of them walk and throw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GameplayRig.h"
#include "engine/physics/Rigidbody.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "game/units/SingleEnemy.h"
#include "game/units/Victim.h"
#include "game/units/VictimsHolder.h"

namespace {

using longshot_bench::FrameTime;
using longshot_bench::GameplayRig;

// Dynamic bodies the physics still simulates.
int AwakeBodies(engine::World& world) {
    std::vector<engine::Rigidbody*> bodies;
    world.ActiveScene().FindComponents(bodies);
    int awake = 0;
    for (const engine::Rigidbody* body : bodies) {
        awake += !body->isKinematic && !body->IsSleeping() ? 1 : 0;
    }
    return awake;
}

bool AllVictimsAlive(engine::World& world) {
    const game::VictimsHolder* holder = game::VictimsHolder::Instance(world);
    if (holder == nullptr) {
        return false;
    }
    for (const engine::Ref<game::Victim>& victim : holder->Victims()) {
        if (victim.Get() == nullptr || !victim->IsAlive()) {
            return false;
        }
    }
    return true;
}

void Report(benchmark::State& state, std::vector<double>& frames, std::uint64_t allocations,
            std::int64_t count, GameplayRig& rig) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) /
                                                  static_cast<double>(std::max<std::int64_t>(count, 1)));
    int walking = 0;
    for (const engine::Ref<game::SingleEnemy>& ref : rig.manager->enemies->enemies) {
        walking += ref.Get() != nullptr && ref->IsAlive() ? 1 : 0;
    }
    state.counters["enemies"] = walking;
    state.counters["level"] = rig.levelNumber;
    state.counters["awake"] = AwakeBodies(rig.world);
    // Per-frame spread: the median frame and the slow ones.
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["median_us"] = frames[frames.size() / 2];
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
}

// The frame's cost in CPU time of this thread: on a shared, loaded machine the wall clock also counts the
// time the thread waited for a core.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double TimedFrame(GameplayRig& rig) {
    const double start = ThreadMicros();
    rig.world.Frame(FrameTime);
    return ThreadMicros() - start;
}

void RunFrames(benchmark::State& state, GameplayRig& rig) {
    // Warm-up: the transition, and a minute of play, so that everyone has walked up and is throwing (the
    // heaviest level's last thrower arrives after some 45 s): what follows is steady play.
    for (int i = 0; i < 60 * 60; ++i) {
        rig.world.Frame(FrameTime);
    }
    std::vector<double> frames;
    frames.reserve(1 << 16);
    const std::uint64_t before = longshot_bench::AllocationCount();
    std::int64_t count = 0;
    for (auto _ : state) {
        frames.push_back(TimedFrame(rig));
        ++count;
    }
    Report(state, frames, longshot_bench::AllocationCount() - before, count, rig);
}

void BM_GameplayFrame(benchmark::State& state) {
    GameplayRig rig(0);
    if (!rig.ok) {
        state.SkipWithError("the gameplay scene did not come up");
        return;
    }
    RunFrames(state, rig);
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Seconds of play before the hunt is measured: the transition and the first throwers' walk-up.
constexpr int HuntWarmUpFrames = 60 * 15;

void BM_GameplayFrameHunt(benchmark::State& state) {
    std::unique_ptr<GameplayRig> rig;
    std::vector<double> frames;
    frames.reserve(1 << 16);
    std::uint64_t allocations = 0;
    std::int64_t count = 0;
    int rounds = 0;
    for (auto _ : state) {
        if (rig == nullptr || !AllVictimsAlive(rig->world)) {
            state.PauseTiming();
            rig.reset();
            rig = std::make_unique<GameplayRig>(0);
            for (int i = 0; rig->ok && i < HuntWarmUpFrames; ++i) {
                rig->world.Frame(FrameTime);
            }
            ++rounds;
            state.ResumeTiming();
            if (!rig->ok || !AllVictimsAlive(rig->world)) {
                state.SkipWithError("no victim alive after the walk-up");
                return;
            }
        }
        const std::uint64_t before = longshot_bench::AllocationCount();
        frames.push_back(TimedFrame(*rig));
        allocations += longshot_bench::AllocationCount() - before;
        ++count;
    }
    if (rig != nullptr) {
        Report(state, frames, allocations, count, *rig);
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_GameplayFrameHunt)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_GameplayFrameEnemies(benchmark::State& state) {
    GameplayRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok) {
        state.SkipWithError("the gameplay scene did not come up");
        return;
    }
    RunFrames(state, rig);
}
BENCHMARK(BM_GameplayFrameEnemies)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

// Cost of playing the world's tweens. `allocs` is heap allocations per iteration (per frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

// 10,000 endless tweens of the kinds a level runs: local moves, scales and eased float tweens with a
// callback. One iteration is one tween update.
void BM_Tweens10k(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    // The world gets the tween system alone, and the loop below calls its Update directly instead
    // of World::Frame, so no other system's work enters the time.
    engine::Tweens& tweens = world.Emplace<engine::Tweens>(world);
    // Sized once and not grown afterwards: the float tweens keep pointers to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(2500, 0.0f);
    std::int64_t updates = 0;
    for (int i = 0; i < 7500; ++i) {
        engine::Transform& transform = world.ActiveScene().CreateObject("Mover").GetTransform();
        // Durations run from 0.5 s (i % 500 == 0) to 0.999 s (499), so loop ends are spread over
        // many frames instead of all falling on the same one.
        const float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
        // Of the 7,500 movers every third one scales: 2,500 scales and 5,000 moves, which with the
        // 2,500 float tweens below make 10,000.
        if (i % 3 == 0) {
            tweens.Scale(transform, 1.5f, duration).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            tweens.LocalMove(transform, {0.0f, 1.0f, static_cast<float>(i % 7)}, duration)
                .SetEase(engine::Ease::EaseInOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    for (int i = 0; i < 2500; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        tweens.FloatTo([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.75f)
            .SetEase(engine::Ease::EaseOutBack)
            .SetLoops(-1, engine::LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    }
    constexpr float dt = 1.0f / 60.0f;
    // Four untimed updates take the tweens' first steps out of the measurement; at about 0.067 s
    // in, none has reached the end of its first loop.
    for (int i = 0; i < 4; ++i) {
        tweens.Update(dt, dt);
    }
    if (tweens.ActiveCount() != 10000) {
        state.SkipWithError("expected 10,000 live tweens");
        return;
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        tweens.Update(dt, dt);
    }
    // Read before the counters are filled in, since adding a counter can itself allocate.
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_Tweens10k)->Unit(benchmark::kMicrosecond);

}  // namespace

// Steady-state cost of taking an object from the pool and returning it, as bullets and effects do all
// through a level. `allocs` is heap allocations per cycle; the pool exists to keep it at zero.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PoolObject.h"
#include "game/foundation/PoolObjectsHolder.h"

namespace {

void BM_PoolCycle(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::Scene& scene = world.ActiveScene();
    game::PoolManager& pool = *scene.CreateObject("Pool").AddComponent<game::PoolManager>();
    // A level's sweeper listens to every pop and push, as in play.
    scene.CreateObject("Holder").AddComponent<game::PoolObjectsHolder>();
    engine::Transform& muzzle = scene.CreateObject("Muzzle").GetTransform();
    const game::PoolObject& bullet =
        *world.Templates().CreateObject("Bullet").AddComponent<game::PoolObject>();
    const glm::vec3 position(1.0f, 2.0f, 3.0f);
    const glm::quat rotation = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));

    // Warm-up: the first cycles make the instance, the queue and the tick lists' storage.
    for (int i = 0; i < 16; ++i) {
        pool.PopOrCreate(bullet, position, rotation, &muzzle)->Push();
    }

    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        game::PoolObject* shot = pool.PopOrCreate(bullet, position, rotation, &muzzle);
        benchmark::DoNotOptimize(shot);
        shot->Push();
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PoolCycle);

}  // namespace

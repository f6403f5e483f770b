// The blood of a level under fire: a body hit every tenth of a second (every third a head shot) in front of
// a wall, the drops flying, falling and landing on the wall and the ground as splats, in the play scene's
// pool sizes. `allocs` is heap allocations per frame once the pools are full; they are sized when the
// blood is made, so it should be zero.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpatterSet.h"
#include "game/shooting/BloodSpatter.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

void BM_BloodUnderFire(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::BuildEngineSystems(world);
    engine::Scene& scene = world.ActiveScene();
    const auto block = [&](const glm::vec3& at, const glm::vec3& size) {
        engine::SceneObject& object = scene.CreateObject("Block");
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>()->size = size;
    };
    block({0, -0.5f, 0}, {60, 1, 60});
    block({0, 2, 4}, {20, 4, 1});
    engine::SceneObject& object = scene.CreateObject("Blood");
    object.SetActive(false);
    auto* spatter = object.AddComponent<engine::SpatterSet>();
    spatter->maxDrops = 160;
    spatter->maxSplats = 96;
    auto* blood = object.AddComponent<game::BloodSpatter>();
    blood->spatter = spatter;
    blood->landOn = engine::LayerMask::Of({"Default"});
    object.SetActive(true);
    world.Get<engine::Physics>().SyncTransforms();

    int frame = 0;
    const auto play = [&] {
        if (frame % 6 == 0) {
            const float x = static_cast<float>(frame % 50) * 0.2f - 5.0f;
            blood->Burst({x, 1.5f, 2.0f}, glm::normalize(glm::vec3(0.1f, -0.1f, 1.0f)), frame % 18 == 0);
        }
        world.Frame(FrameTime);
        ++frame;
    };
    // Until both pools have been full once.
    for (int i = 0; i < 600; ++i) {
        play();
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        play();
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["drops"] = spatter->LiveDrops();
    state.counters["splats"] = spatter->LiveSplats();
}
BENCHMARK(BM_BloodUnderFire)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The same world and frames without the blood, so the blood's share shows as a difference.
void BM_NoBlood(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::BuildEngineSystems(world);
    engine::Scene& scene = world.ActiveScene();
    for (const auto& [at, size] : {std::pair{glm::vec3(0, -0.5f, 0), glm::vec3(60, 1, 60)},
                                   std::pair{glm::vec3(0, 2, 4), glm::vec3(20, 4, 1)}}) {
        engine::SceneObject& block = scene.CreateObject("Block");
        block.GetTransform().SetPosition(at);
        block.AddComponent<engine::BoxCollider>()->size = size;
    }
    world.Get<engine::Physics>().SyncTransforms();
    for (int i = 0; i < 600; ++i) {
        world.Frame(FrameTime);
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        world.Frame(FrameTime);
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NoBlood)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

// Navigation costs: baking a level, rebuilding it from the cache, one crowd step. `allocs` is heap
// allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationService.h"

namespace {

// Subtracts the count its caller took just before the timing loop, so level setup and warm-up stay
// out of the figure. Call it after the loop, when iterations() holds the final count it divides
// by.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// A 100 x 100 m block with 20 buildings of assorted sizes on a 5 x 4 grid.
engine::SceneObject& MakeCityLevel(engine::World& world) {
    engine::Scene& scene = world.ActiveScene();
    // The components get their sizes and flags only after AddComponent, so the lifecycle stays
    // suspended until the whole level is filled in.
    scene.SuspendLifecycle();
    auto& level = scene.CreateObject("City");
    auto* surface = level.AddComponent<engine::NavMeshSurface>();
    surface->size = glm::vec3(100.0f, 40.0f, 100.0f);
    surface->center = glm::vec3(0.0f, 15.0f, 0.0f);
    // The benchmarks call BuildLevel themselves; a bake started here would upset the exact bake
    // count BM_NavRebuildCached checks.
    surface->buildOnEnable = false;
    auto& ground = scene.CreateObject("Ground", &level.GetTransform());
    // The slab is 1 m thick, so its centre at -0.5 puts the top at y = 0, where the buildings
    // stand and the agents start.
    ground.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::NavSource>()->size = glm::vec3(100.0f, 1.0f, 100.0f);
    for (int i = 0; i < 20; ++i) {
        const int column = i % 5;
        const int row = i / 5;
        auto& building = scene.CreateObject("Building", &level.GetTransform());
        // The differing moduli mix the footprints and heights: building 5 is 10 x 12 x 6. Heights
        // run from 8 to 20.
        const glm::vec3 size(6.0f + static_cast<float>(i % 3) * 2.0f, 8.0f + static_cast<float>(i % 4) * 4.0f,
                             6.0f + static_cast<float>((i + 1) % 3) * 2.0f);
        // Building 7 is in column 2, row 1, so it stands at x = 0, z = -12.5. Half its height as y
        // rests its base on the ground.
        building.GetTransform().SetPosition(glm::vec3(-40.0f + static_cast<float>(column) * 20.0f,
                                                      size.y * 0.5f,
                                                      -37.5f + static_cast<float>(row) * 25.0f));
        building.GetTransform().SetEulerAngles(glm::vec3(0.0f, static_cast<float>(i) * 17.0f, 0.0f));
        building.AddComponent<engine::NavSource>()->size = size;
    }
    scene.ResumeLifecycle();
    return level;
}

void BM_NavBake(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto& nav = world.Emplace<engine::NavigationService>(world);
    engine::SceneObject& level = MakeCityLevel(world);
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        // Without clearing the cache, later iterations could reuse the first bake. Both calls are
        // inside the timed region.
        nav.Meshes().ClearCache();
        nav.Meshes().Unload();
        benchmark::DoNotOptimize(nav.BuildLevel("levels/City", level));
    }
    ReportAllocations(state, before);
    // A total for the whole run, not divided by iterations as `allocs` is.
    state.counters["bakes"] = static_cast<double>(nav.BakeCount());
}
BENCHMARK(BM_NavBake)->Unit(benchmark::kMillisecond);

void BM_NavRebuildCached(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto& nav = world.Emplace<engine::NavigationService>(world);
    engine::SceneObject& level = MakeCityLevel(world);
    // This untimed build does the one bake and fills the cache; the loop must use the same key to
    // find it.
    nav.BuildLevel("levels/City", level);
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        nav.Meshes().Unload();
        benchmark::DoNotOptimize(nav.BuildLevel("levels/City", level));
    }
    ReportAllocations(state, before);
    // The setup bake is the one allowed; a higher count means the loop was not timing cached
    // rebuilds.
    if (nav.BakeCount() != 1) {
        state.SkipWithError("the cached rebuild baked");
    }
}
BENCHMARK(BM_NavRebuildCached)->Unit(benchmark::kMicrosecond);

// 20 agents crossing the city between the building rows, sent back when they have walked a while.
void BM_CrowdUpdate20(benchmark::State& state) {
    engine::World world;
    world.GetLog().SetConsole(false);
    auto& nav = world.Emplace<engine::NavigationService>(world);
    engine::SceneObject& level = MakeCityLevel(world);
    nav.BuildLevel("levels/City", level);
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<glm::vec3> ends;
    for (int i = 0; i < 20; ++i) {
        auto& object = world.ActiveScene().CreateObject("Agent");
        // Ten lanes from x = -45 to 45, used once from each edge. Agent 3 starts at (-15, 0, -48)
        // and heads for (15, 0, 48).
        const float lane = -45.0f + static_cast<float>(i % 10) * 10.0f;
        const float side = i < 10 ? -1.0f : 1.0f;
        object.GetTransform().SetPosition(glm::vec3(lane, 0.0f, side * 48.0f));
        auto* agent = object.AddComponent<engine::NavMeshAgent>();
        agent->stoppingDistance = 0.5f;
        agents.push_back(agent);
        ends.push_back(glm::vec3(-lane, 0.0f, -side * 48.0f));
        agent->SetDestination(ends.back());
    }
    constexpr float dt = 1.0f / 60.0f;
    // One simulated second before counting, so the first steps after the destinations are set are
    // not measured.
    for (int i = 0; i < 60; ++i) {
        nav.Crowd().Update(dt);
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    std::int64_t frame = 0;
    for (auto _ : state) {
        // Every 600 steps, ten simulated seconds, all agents turn round whether or not they have
        // arrived. The cost of the new destinations is part of the measurement.
        if (++frame % 600 == 0) {
            for (std::size_t i = 0; i < agents.size(); ++i) {
                // Start and end mirror each other through the origin, so negating one gives the
                // other.
                ends[i] = -ends[i];
                agents[i]->SetDestination(ends[i]);
            }
        }
        nav.Crowd().Update(dt);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CrowdUpdate20)->Unit(benchmark::kMicrosecond);

}  // namespace

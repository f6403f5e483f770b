// Building a catalogue level on menu entry: the copy of its template, its navmesh (baked, or from the
// cache when the level was built before), the sky and fog, and the teardown of the previous copy. It
// must fit in one frame so the transition never stalls. `allocs` is heap allocations per build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/NavMeshPreloadOperation.h"

namespace {

int CountObjects(const engine::SceneObject& object) {
    int count = 1;
    for (const engine::Transform* child : object.GetTransform().Children()) {
        count += CountObjects(child->Object());
    }
    return count;
}

// The shipped content with the levels manager on stored progress and a loader, wired as the installers
// wire them, set on the catalogue level with the most objects.
struct LevelBuildRig {
    LevelBuildRig() : store(engine::KeyValueStore::OpenInMemory()) {
        world.GetLog().SetConsole(false);
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        auto& saver = world.Emplace<game::DataSaver>(*store, world.GetLog());
        ok = content->Load(LONGSHOT_CONTENT_DIR);
        engine::BuildEngineSystems(world);
        auto* catalogue = content->Get<game::LevelsSettings>("settings/Levels");
        if (!ok || catalogue == nullptr) {
            ok = false;
            return;
        }
        engine::SceneObject& systems = world.ActiveScene().CreateObject("Levels");
        manager = systems.AddComponent<game::LevelsManager>();
        manager->settings = catalogue;
        container = std::make_unique<engine::Container>(world.GetLog());
        container->BindInstance<game::DataSaver>(&saver);
        manager->Inject(*container);
        manager->Initialize();
        systems.AddComponent<game::LocationEnvironmentCustomizer>();
        loader = systems.AddComponent<game::LevelsLoader>();
        container->BindInstanceWithInterfaces<game::LevelsManager>(manager);
        loader->Inject(*container);

        int heaviest = 0;
        for (int number = 1; number <= manager->TotalLevels(); ++number) {
            const int objects = CountObjects(manager->GetInfo(number)->Object());
            if (objects > heaviest) {
                heaviest = objects;
                heaviestNumber = number;
                heaviestObjects = objects;
            }
        }
        manager->SetLevel(heaviestNumber);
    }

    std::unique_ptr<engine::KeyValueStore> store;
    engine::World world;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    std::unique_ptr<engine::Container> container;
    game::LevelsManager* manager = nullptr;
    game::LevelsLoader* loader = nullptr;
    int heaviestNumber = 1;
    int heaviestObjects = 0;
    bool ok = false;
};

// Argument 1: the level was built before, its navmesh comes from the cache; 0: it is baked.
void BM_LevelBuild(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    LevelBuildRig rig;
    if (!rig.ok) {
        state.SkipWithError("the content did not load");
        return;
    }
    auto& nav = rig.world.Get<engine::NavigationService>();
    engine::Scene& scene = rig.world.ActiveScene();
    rig.loader->LoadLevel();
    scene.FlushDestroyed();
    const int bakesBefore = nav.BakeCount();
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            nav.Meshes().ClearCache();
            state.ResumeTiming();
        }
        rig.loader->LoadLevel();
        scene.FlushDestroyed();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(longshot_bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["bakes"] = benchmark::Counter(static_cast<double>(nav.BakeCount() - bakesBefore) /
                                                 static_cast<double>(state.iterations()));
    state.counters["objects"] = rig.heaviestObjects;
    state.counters["level"] = rig.heaviestNumber;
    if (!nav.HasNavMesh()) {
        state.SkipWithError("the level has no navmesh");
    }
}
BENCHMARK(BM_LevelBuild)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The start-up path: the loader's navmesh task bakes the whole catalogue over frames, then the menu builds
// the level for the first time; `bakes` must stay 0 (the pre-baked mesh is found under the level's key).
void BM_LevelBuildAfterPreload(benchmark::State& state) {
    LevelBuildRig rig;
    if (!rig.ok) {
        state.SkipWithError("the content did not load");
        return;
    }
    auto& nav = rig.world.Get<engine::NavigationService>();
    engine::Scene& scene = rig.world.ActiveScene();
    auto* preload = scene.CreateObject("Loader").AddComponent<game::NavMeshPreloadOperation>();
    preload->settings = rig.content->Get<game::LevelsSettings>("settings/Levels");
    preload->Activate();
    // The loader waits for the task over real frames, however long the workers take; frames spun back to
    // back would be over before a bake is. Frames are paced at 60 a second, as the window's loop paces
    // them, and a deadline stands in for a player who gives up.
    using Clock = std::chrono::steady_clock;
    constexpr auto FrameTime = std::chrono::microseconds(16667);
    const Clock::time_point started = Clock::now();
    const Clock::time_point deadline = started + std::chrono::minutes(2);
    Clock::time_point nextFrame = started;
    int frames = 0;
    while (!preload->IsFinished() && Clock::now() < deadline) {
        rig.world.Frame(1.0f / 60.0f);
        ++frames;
        nextFrame += FrameTime;
        std::this_thread::sleep_until(nextFrame);
    }
    if (!preload->IsFinished()) {
        state.SkipWithError("the navmesh pre-bake did not finish in two minutes");
        return;
    }
    const double preloadSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const int bakesBefore = nav.BakeCount();
    for (auto _ : state) {
        rig.loader->LoadLevel();
        scene.FlushDestroyed();
    }
    state.counters["bakes"] = benchmark::Counter(static_cast<double>(nav.BakeCount() - bakesBefore) /
                                                 static_cast<double>(state.iterations()));
    state.counters["prebaked"] = preload->BakedLevels();
    state.counters["preloadFrames"] = frames;
    state.counters["preloadSeconds"] = preloadSeconds;
    if (!nav.HasNavMesh()) {
        state.SkipWithError("the level has no navmesh");
    }
}
BENCHMARK(BM_LevelBuildAfterPreload)->Unit(benchmark::kMillisecond);

}  // namespace

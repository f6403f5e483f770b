// Heap allocations while a level is played to its end, frame by frame: the bot's finger plays the
// heaviest level of the catalogue through the real input path, and every frame from the first press of
// the zoom button (play starts with the scope up) to the victory card is counted (the bot's own work
// between frames is not). `worst_frame_allocs` is the frame that allocated most, `worst_frame` its number
// since the press and `frames_allocating` how many frames allocated at all; the worst few are printed with
// the state the game was in. BM_LevelRestartAllocations counts a restart after a defeat: the frames from
// the restart press (the level is rebuilt in one of them) until play runs again.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/bot/Bot.h"
#include "app/bot/GameView.h"
#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/flow/GameStateName.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"

namespace {

namespace fs = std::filesystem;
constexpr float FrameTime = 1.0f / 60.0f;
// No level lasts this long; a run that does has gone wrong.
constexpr int FrameLimit = 60 * 600;

int CountObjects(const engine::SceneObject& object) {
    int count = 1;
    for (const engine::Transform* child : object.GetTransform().Children()) {
        count += CountObjects(child->Object());
    }
    return count;
}

// The shipped game on one level, headless, with the bot at the finger.
struct PlayRig {
    PlayRig(app::BotMode mode, bool heaviest)
        : dataDir(fs::temp_directory_path() / ("longshot-bench-alloc-" + std::to_string(::getpid()))) {
        world.GetLog().SetConsole(false);
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        if (!content->Load(LONGSHOT_CONTENT_DIR)) {
            return;
        }
        engine::BuildEngineSystems(world);
        auto& store = world.Adopt(engine::KeyValueStore::OpenInMemory());
        auto& saver = world.Emplace<game::DataSaver>(store, world.GetLog());
        fs::create_directories(dataDir);
        engine::SdkOptions sdk;
        sdk.adsAutoClose = true;
        engine::InstallSdk(world, content, sdk, dataDir, true);
        auto& container = world.Emplace<engine::Container>(world.GetLog());
        levelNumber = heaviest ? HeaviestLevel() : 1;
        saver.SaveProperty("LevelKey", levelNumber);
        if (!engine::LoadScene(world, *content, "scenes/Gameplay", container)) {
            return;
        }
        bot = std::make_unique<app::Bot>(view, mode);
        ok = true;
    }
    ~PlayRig() {
        bot.reset();
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    int HeaviestLevel() {
        auto* catalogue = content->Get<game::LevelsSettings>("settings/Levels");
        int heaviest = 0;
        int number = 1;
        int at = 0;
        for (int s = 0; catalogue != nullptr && s < catalogue->SetCount(); ++s) {
            const game::LevelsSet* set = catalogue->Set(s);
            for (int i = 0; set != nullptr && i < set->Count(); ++i) {
                ++at;
                const game::LevelInfo* info = set->Level(i);
                const int objects = info != nullptr ? CountObjects(info->Object()) : 0;
                if (objects > heaviest) {
                    heaviest = objects;
                    number = at;
                }
            }
        }
        return number;
    }

    std::optional<game::GameStateName> Top() {
        view.Refresh();
        return view.TopState();
    }

    // One frame with the bot's finger; the frame's own allocations. With `trace`, and LONGSHOT_BENCH_TRACE
    // set, each of them prints its call stack.
    std::uint64_t Frame(bool trace = false) {
        bot->BeforeFrame();
        if (trace && traceWanted) {
            std::fprintf(stderr, "== frame %d\n", tracedFrames++);
        }
        const std::uint64_t before = longshot_bench::AllocationCount();
        longshot_bench::TraceAllocations(trace && traceWanted);
        world.Frame(FrameTime);
        longshot_bench::TraceAllocations(false);
        return longshot_bench::AllocationCount() - before;
    }
    const bool traceWanted = std::getenv("LONGSHOT_BENCH_TRACE") != nullptr;
    int tracedFrames = 0;

    fs::path dataDir;
    engine::World world;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    app::GameView view{world};
    std::unique_ptr<app::Bot> bot;
    int levelNumber = 1;
    bool ok = false;
};

struct FrameCount {
    int frame = 0;
    std::uint64_t allocations = 0;
    int state = -1;
};

void Print(const char* what, const std::vector<FrameCount>& counts) {
    std::vector<FrameCount> worst = counts;
    std::sort(worst.begin(), worst.end(),
              [](const FrameCount& a, const FrameCount& b) { return a.allocations > b.allocations; });
    std::fprintf(stderr, "%s: worst frames:", what);
    for (size_t i = 0; i < worst.size() && i < 8 && worst[i].allocations > 0; ++i) {
        std::fprintf(
            stderr, " #%d (%s) %llu;", worst[i].frame,
            worst[i].state >= 0 ? game::NameOf(static_cast<game::GameStateName>(worst[i].state)) : "?",
            static_cast<unsigned long long>(worst[i].allocations));
    }
    std::fprintf(stderr, "\n");
}

void BM_PlayAllocations(benchmark::State& state) {
    for (auto _ : state) {
        PlayRig rig(app::BotMode::Play, true);
        if (!rig.ok) {
            state.SkipWithError("the gameplay scene did not come up");
            return;
        }
        // Menu frames until the finger's press starts play.
        int frames = 0;
        while (rig.Top() != game::GameStateName::StartGameTransition &&
               rig.Top() != game::GameStateName::Gameplay && frames < FrameLimit) {
            rig.Frame();
            ++frames;
        }
        std::vector<FrameCount> counts;
        counts.reserve(FrameLimit);
        std::uint64_t total = 0;
        while (rig.Top() != game::GameStateName::Victory && frames < FrameLimit) {
            const std::optional<game::GameStateName> top = rig.Top();
            const std::uint64_t allocations = rig.Frame(true);
            counts.push_back(
                {static_cast<int>(counts.size()), allocations, top ? static_cast<int>(*top) : -1});
            total += allocations;
            ++frames;
        }
        if (rig.Top() != game::GameStateName::Victory) {
            state.SkipWithError("the bot did not win the level");
            return;
        }
        const auto worst = std::max_element(
            counts.begin(), counts.end(),
            [](const FrameCount& a, const FrameCount& b) { return a.allocations < b.allocations; });
        state.counters["level"] = rig.levelNumber;
        state.counters["frames"] = static_cast<double>(counts.size());
        state.counters["allocs"] = static_cast<double>(total);
        state.counters["worst_frame_allocs"] =
            worst != counts.end() ? static_cast<double>(worst->allocations) : 0.0;
        state.counters["worst_frame"] = worst != counts.end() ? worst->frame : -1;
        state.counters["frames_allocating"] = static_cast<double>(std::count_if(
            counts.begin(), counts.end(), [](const FrameCount& c) { return c.allocations > 0; }));
        Print("BM_PlayAllocations", counts);
    }
}
BENCHMARK(BM_PlayAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelRestartAllocations(benchmark::State& state) {
    for (auto _ : state) {
        // The idle finger never fires: the level is lost, and the result button restarts it.
        PlayRig rig(app::BotMode::Idle, false);
        if (!rig.ok) {
            state.SkipWithError("the gameplay scene did not come up");
            return;
        }
        int frames = 0;
        while (rig.Top() != game::GameStateName::GameOver && frames < FrameLimit) {
            rig.Frame();
            ++frames;
        }
        // The defeat's card until its restart button can be pressed: the finger presses it in the next
        // frame, the first counted (the level is rebuilt in a later one, still under the defeat's state).
        while (rig.Top() == game::GameStateName::GameOver && rig.view.ResultButton() == nullptr &&
               frames < FrameLimit) {
            rig.Frame();
            ++frames;
        }
        std::vector<FrameCount> counts;
        std::uint64_t total = 0;
        while (rig.Top() != game::GameStateName::Gameplay && frames < FrameLimit) {
            const std::optional<game::GameStateName> top = rig.Top();
            const std::uint64_t allocations = rig.Frame(true);
            counts.push_back(
                {static_cast<int>(counts.size()), allocations, top ? static_cast<int>(*top) : -1});
            total += allocations;
            ++frames;
        }
        if (rig.Top() != game::GameStateName::Gameplay) {
            state.SkipWithError("the level did not restart");
            return;
        }
        state.counters["frames"] = static_cast<double>(counts.size());
        state.counters["allocs"] = static_cast<double>(total);
        Print("BM_LevelRestartAllocations", counts);
    }
}
BENCHMARK(BM_LevelRestartAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

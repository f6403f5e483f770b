// Frame cost of a level in play, headless: the shipped gameplay scene on the heaviest level of the
// catalogue, the finger holding the scope up, throwers walking up and throwing, the bosses hunting the
// victims. The player is immortal so play never ends. `allocs` is heap allocations per frame after the
// warm-up (a minute of play: pools filled, everyone throwing); it should be zero. `median_us` and `p99_us`
// are the median and 99th-percentile frame. BM_GameplayFrameEnemies/N adds throwers to the same level until N
// of them walk and throw.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "game/units/Player.h"
#include "game/units/SingleEnemy.h"

namespace {

namespace fs = std::filesystem;
constexpr float FrameTime = 1.0f / 60.0f;
// The zoom button on the reference screen: its press starts play and keeps the scope up.
constexpr glm::vec2 ZoomButton{540.0f, 330.0f};

int CountObjects(const engine::SceneObject& object) {
    int count = 1;
    for (const engine::Transform* child : object.GetTransform().Children()) {
        count += CountObjects(child->Object());
    }
    return count;
}

struct GameplayRig {
    explicit GameplayRig(int throwers)
        : dataDir(fs::temp_directory_path() / ("longshot-bench-play-" + std::to_string(::getpid()))) {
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
        container = &world.Emplace<engine::Container>(world.GetLog());

        levelNumber = HeaviestLevel();
        saver.SaveProperty("LevelKey", levelNumber);
        if (!engine::LoadScene(world, *content, "scenes/Gameplay", *container)) {
            return;
        }
        world.Frame(FrameTime);
        manager = world.ActiveScene().FindComponent<game::EnemiesManager>();
        level = world.ActiveScene().FindComponent<game::LevelInfo>();
        player = world.ActiveScene().FindComponent<game::Player>();
        if (manager == nullptr || level == nullptr || player == nullptr) {
            return;
        }
        if (throwers > 0) {
            Crowd(throwers);
        }
        // The finger goes down on the zoom button and stays there: play starts with the scope up.
        world.Get<engine::Input>().Events().PushTouchDown(0, ZoomButton);
        player->ActivateImmortality();
        ok = true;
    }
    ~GameplayRig() {
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    // The catalogue number of the level with the most objects.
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

    // Fills the level's enemies container with copies of its first thrower until `count` stand there,
    // spread over rows across the far end of the level, and hands them to the manager again.
    void Crowd(int count) {
        engine::Transform* enemies = level->EnemiesContainer.Get();
        std::vector<game::SingleEnemy*> placed;
        enemies->Object().GetComponentsInChildren(placed);
        if (placed.empty()) {
            return;
        }
        const engine::SceneObject& prototype = placed.front()->Object();
        for (int i = static_cast<int>(placed.size()); i < count; ++i) {
            const float x = -26.0f + 52.0f * static_cast<float>(i % 14) / 13.0f;
            const float z = 30.0f - 2.0f * static_cast<float>(i / 14);
            world.Instantiate(prototype, glm::vec3(x, 0.0f, z), prototype.GetTransform().Rotation(), enemies);
        }
        if (auto* holder = manager->enemies.Get()) {
            holder->enemies.clear();
        }
        manager->LoadLevel(level->EnemiesContainer.Get(), static_cast<int>(level->bossLevelData.size()));
    }

    fs::path dataDir;
    engine::World world;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    engine::Container* container = nullptr;
    game::EnemiesManager* manager = nullptr;
    game::LevelInfo* level = nullptr;
    int levelNumber = 1;
    game::Player* player = nullptr;
    bool ok = false;
};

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
        const auto start = std::chrono::steady_clock::now();
        rig.world.Frame(FrameTime);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++count;
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) /
                                                  static_cast<double>(std::max<std::int64_t>(count, 1)));
    int walking = 0;
    for (const engine::Ref<game::SingleEnemy>& ref : rig.manager->enemies->enemies) {
        walking += ref.Get() != nullptr && ref->IsAlive() ? 1 : 0;
    }
    state.counters["enemies"] = walking;
    state.counters["level"] = rig.levelNumber;
    // Per-frame spread: the median frame and the slow ones.
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["median_us"] = frames[frames.size() / 2];
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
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

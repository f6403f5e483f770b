/*
 * Brings up an engine world to the point where a benchmark can call world.Frame and time it. The
 * constructor works in a fixed order: types, content, services, the saved level number, the scene,
 * one frame, then the lookups. A failed load or lookup returns early and leaves ok false, so
 * callers test ok before they use the pointers. Crowd works on the level and manager just found,
 * before the touch that starts play is queued.
 */
#pragma once

// The shipped gameplay scene on the heaviest level of the catalogue, headless, the finger holding the
// scope up and the player immortal: the benchmarks' level in play.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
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
#include "game/units/Victim.h"
#include "game/units/VictimsHolder.h"

namespace longshot_bench {

constexpr float FrameTime = 1.0f / 60.0f;
// The zoom button on the reference screen: its press starts play and keeps the scope up.
constexpr glm::vec2 ZoomButton{540.0f, 330.0f};

// Counts the object itself plus its whole subtree by recursion: a root with two childless children
// gives 3.
inline int CountObjects(const engine::SceneObject& object) {
    int count = 1;
    for (const engine::Transform* child : object.GetTransform().Children()) {
        count += CountObjects(child->Object());
    }
    return count;
}

struct GameplayRig {
    // The process id keeps benchmarks running side by side out of each other's folder. Two rigs in
    // one process share the path, so the old one must be destroyed before the next is built, or
    // its destructor would delete the new one's folder.
    explicit GameplayRig(int throwers)
        : dataDir(std::filesystem::temp_directory_path() /
                  ("longshot-bench-play-" + std::to_string(::getpid()))) {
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
        std::filesystem::create_directories(dataDir);
        engine::SdkOptions sdk;
        sdk.adsAutoClose = true;
        engine::InstallSdk(world, content, sdk, dataDir, true);
        container = &world.Emplace<engine::Container>(world.GetLog());

        levelNumber = HeaviestLevel();
        // Stored before the scene loads, so the key is already there when the scene's components
        // come up.
        saver.SaveProperty("LevelKey", levelNumber);
        if (!engine::LoadScene(world, *content, "scenes/Gameplay", *container)) {
            return;
        }
        // The lookups wait for one frame, so that objects created during it are found too.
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
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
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
                // Numbers start at 1 and run on across the sets: after a set of 3, the second
                // level of the next set is 5. A null level counts as 0 objects but still uses up
                // its number. On a tie the earlier level wins.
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
        if (enemies == nullptr) {
            return;
        }
        std::vector<game::SingleEnemy*> placed;
        enemies->Object().GetComponentsInChildren(placed);
        if (placed.empty()) {
            return;
        }
        const engine::SceneObject& prototype = placed.front()->Object();
        // Starts at the number already placed, so only the shortfall is added. Fourteen to a row,
        // x runs from -26 to 26 in steps of 4, and each row is 2 nearer: i = 199 is row 14, column
        // 3, so x = -14 and z = 2.
        for (int i = static_cast<int>(placed.size()); i < count; ++i) {
            const float x = -26.0f + 52.0f * static_cast<float>(i % 14) / 13.0f;
            const float z = 30.0f - 2.0f * static_cast<float>(i / 14);
            world.Instantiate(prototype, glm::vec3(x, 0.0f, z), prototype.GetTransform().Rotation(), enemies);
        }
        // Emptied first because LoadLevel is handed the whole container, old throwers and copies
        // together.
        if (auto* holder = manager->enemies.Get()) {
            holder->enemies.clear();
        }
        manager->LoadLevel(level->EnemiesContainer.Get(), static_cast<int>(level->bossLevelData.size()));
    }

    std::filesystem::path dataDir;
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

}  // namespace longshot_bench

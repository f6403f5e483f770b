// The real start-up from content, headless: the loader scene starts every catalogue level's navmesh bake
// on worker threads, loads the gameplay scene behind its bar and hands over to the menu without waiting
// out its minimum time (nothing draws it); the menu's level takes its mesh from those bakes, and the rest
// of the catalogue is baked during the menu, each level once.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneLoading.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/flow/GameLoader.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/NavMeshPreloadOperation.h"
#include "support/Checked.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

class LoaderSceneTest : public testing_support::WorldFixture {
protected:
    LoaderSceneTest() {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(LONGSHOT_CONTENT_DIR);
        auto& store = world.Adopt(engine::KeyValueStore::OpenInMemory());
        world.Emplace<game::DataSaver>(store, world.GetLog());
        engine::SdkOptions sdk;
        sdk.adsAutoClose = true;
        engine::InstallSdk(world, content, sdk, dataDir.Path(), true);
    }

    // The catalogue's navmesh keys, as the levels' surfaces name them.
    std::set<std::string> CatalogueKeys() {
        std::set<std::string> keys;
        for (game::LevelsSet* set : Checked(content->Get<game::LevelsSettings>("settings/Levels")).sets) {
            for (int i = 0; i < set->Count(); ++i) {
                if (auto* surface =
                        Checked(set->Level(i)).Object().GetComponentInChildren<engine::NavMeshSurface>()) {
                    keys.insert(surface->Key());
                }
            }
        }
        return keys;
    }

    testing_support::TempDir dataDir;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
};

TEST_F(LoaderSceneTest, TheLoaderStartsTheCatalogueBakesAndTheMenuTakesItsLevelFromThem) {
    ASSERT_TRUE(content->Ok()) << content->Errors()[0].ToString();
    world.ReplaceActiveScene("scenes/Loader");
    ASSERT_TRUE(engine::LoadScene(world, *content, "scenes/Loader",
                                  world.Emplace<engine::Container>(world.GetLog())));
    auto* loader = scene().FindComponent<game::GameLoader>();
    auto* preload = scene().FindComponent<game::NavMeshPreloadOperation>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(preload, nullptr);
    auto* fill = loader->fill.Get();
    ASSERT_NE(fill, nullptr);
    auto& navigation = world.Get<engine::NavigationService>();
    const std::set<std::string> keys = CatalogueKeys();
    ASSERT_GE(keys.size(), 2u);
    EXPECT_GT(navigation.Meshes().BakesUnderWay() + navigation.BakeCount(), 0)
        << "the bakes started with the loader";

    int frames = 0;
    float lastFill = 0.0f;
    while (scene().Name() == "scenes/Loader" && frames < 600) {
        Step();
        lastFill = fill->FillAmount();
        EXPECT_LE(navigation.BakeCount(), static_cast<int>(keys.size()));
        engine::AdvanceSceneLoading(world);
        ++frames;
    }
    ASSERT_EQ(scene().Name(), "scenes/Gameplay") << "still loading after " << frames << " frames";
    EXPECT_FLOAT_EQ(lastFill, 1.0f);
    // Only as long as the gameplay scene takes to build: far short of 1.5 s at 60 frames a second.
    EXPECT_LT(frames, 60);

    // The gameplay scene came up on the menu with its level's navmesh already in place.
    auto* manager = scene().FindComponent<game::GameStatesManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->TopState()->Name(), game::GameStateName::Menu);
    EXPECT_TRUE(navigation.HasNavMesh());
    const std::string menuLevel = navigation.CurrentKey();
    EXPECT_TRUE(keys.contains(menuLevel)) << menuLevel;

    // The rest of the catalogue bakes during the menu; every level exactly once, the menu's included.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (navigation.Meshes().BakesUnderWay() > 0 && std::chrono::steady_clock::now() < end) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(navigation.Meshes().BakesUnderWay(), 0);
    EXPECT_EQ(navigation.BakeCount(), static_cast<int>(keys.size()));
    for (const std::string& key : keys) {
        EXPECT_TRUE(navigation.IsCached(key)) << key;
    }
    Step(5);
    EXPECT_EQ(navigation.CurrentKey(), menuLevel)
        << "the bakes that came later left the menu's level current";
    EXPECT_EQ(navigation.BakeCount(), static_cast<int>(keys.size()));
    EXPECT_EQ(scene().FindComponent<game::GameLoader>(true), nullptr) << "the loader scene is gone";
}

TEST(LoaderStartTest, TheHeadlessGameStartsOnTheLoaderAndReachesTheGameplayScene) {
    testing_support::TempDir data;
    const auto run = testing_support::RunGame(
        "--headless --until-scene scenes/Gameplay --frames 1000 --seed 3 "
        "--data-dir " +
        data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("now in scenes/Gameplay"), std::string::npos) << run.output;
    // Stopped soon after the switch rather than running out its frames.
    EXPECT_EQ(run.output.find("ran 1000 frames"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;

    const auto direct = testing_support::RunGame(
        "--headless --scene scenes/Gameplay --until-scene scenes/Gameplay "
        "--frames 50 --data-dir " +
        data.Path().string());
    EXPECT_EQ(direct.exitCode, 0) << direct.output;
    EXPECT_NE(direct.output.find("ran 1 frames"), std::string::npos) << "--scene starts the scene directly";
}

}  // namespace

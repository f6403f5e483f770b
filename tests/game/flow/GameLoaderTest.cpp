#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/World.h"
#include "engine/render/ShaderWarmup.h"
#include "engine/ui/Image.h"
#include "game/flow/GameLoader.h"
#include "game/flow/ShaderVariantPreloader.h"
#include "game/foundation/WaitOperation.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

// A start-up task the test finishes by hand; counts its activations.
class ManualOperation : public game::WaitOperation {
public:
    void Activate() override { ++activations; }
    void Finish() { SetFinished(true); }
    int activations = 0;
};

class GameLoaderTest : public testing_support::WorldFixture {
protected:
    GameLoaderTest() {
        // A game scene small enough to build in a step or two.
        dir.Write("scenes/Gameplay.json", R"({"scene": "Gameplay", "objects": [{"name": "Game"}]})");
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(dir.Path());
        engine::SceneObject& object = scene().CreateObject("Loader");
        fill = scene().CreateObject("Fill").AddComponent<engine::Image>();
        fill->SetFillAmount(0.0f);
        loader = object.AddComponent<game::GameLoader>();
        loader->fill = fill;
    }

    ManualOperation* AddOperation() {
        auto* operation = scene().CreateObject("Task").AddComponent<ManualOperation>();
        loader->waitOperations.emplace_back(operation);
        return operation;
    }
    // One frame and the host's step between frames; the fill and the loader's time are read before a
    // switch can take them away (the loader is destroyed with its scene).
    void Frame() {
        Step();
        if (InLoader()) {
            fills.push_back(fill->FillAmount());
            loadingTime = loader->LoadingTime();
            allowed = loader->Operation() != nullptr && loader->Operation()->AllowSceneActivation();
        }
        engine::AdvanceSceneLoading(world);
    }
    bool InLoader() { return scene().Find("Loader") != nullptr; }
    bool InGame() { return scene().Find("Game") != nullptr; }
    // Frames until the game scene is active (or `limit` frames).
    int FramesUntilGame(int limit) {
        int frames = 0;
        while (!InGame() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    testing_support::TempDir dir;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    game::GameLoader* loader = nullptr;
    engine::Image* fill = nullptr;
    std::vector<float> fills;
    float loadingTime = -1.0f;
    bool allowed = false;
};

TEST_F(GameLoaderTest, ZeroMinimumTimeSkipsTheProgressLoopAndGoesStraightToTheOperations) {
    loader->minLoadingTime = 0.0f;
    ManualOperation* task = AddOperation();
    Frame();
    ASSERT_NE(loader->Operation(), nullptr);
    EXPECT_EQ(task->activations, 1);
    EXPECT_FLOAT_EQ(loader->LoadingTime(), 0.0f) << "no time was counted";
    Frame();
    EXPECT_FALSE(loader->Operation()->AllowSceneActivation()) << "waiting for the task";
    task->Finish();
    EXPECT_LE(FramesUntilGame(10), 3);
    EXPECT_TRUE(InGame());
}

TEST_F(GameLoaderTest, WithoutOperationsTheGameSceneComesAsSoonAsTheMinimumTimeHasPassed) {
    loader->minLoadingTime = 0.5f;
    int allowedAt = -1;
    for (int frame = 1; frame <= 60 && allowedAt < 0; ++frame) {
        Frame();
        if (allowed) {
            allowedAt = frame;
        }
    }
    // 0.5 s at 60 frames a second: the loop counts 30 frames (the first starts the routine), then allows.
    EXPECT_GE(allowedAt, 30);
    EXPECT_LE(allowedAt, 32);
    EXPECT_EQ(FramesUntilGame(5), 0) << "the switch comes in the step right after that frame";
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(InLoader());
}

TEST_F(GameLoaderTest, TheBarOnlyGrowsAndIsFullBeforeTheSwitch) {
    loader->minLoadingTime = 1.5f;
    ManualOperation* task = AddOperation();
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    // Half the minimum time: the bar is about half full, held back by time rather than by the load.
    ASSERT_FALSE(fills.empty());
    EXPECT_NEAR(fills.back(), 60.0f / 90.0f, 0.03f);
    task->Finish();
    FramesUntilGame(200);
    ASSERT_TRUE(InGame());
    ASSERT_GT(fills.size(), 80u);
    for (size_t i = 1; i < fills.size(); ++i) {
        ASSERT_GE(fills[i], fills[i - 1]) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(task->activations, 1);
}

TEST_F(GameLoaderTest, AnOperationThatNeverFinishesKeepsTheLoaderOnScreen) {
    loader->minLoadingTime = 0.2f;
    ManualOperation* done = AddOperation();
    AddOperation();
    done->Finish();
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
    }
    EXPECT_TRUE(InLoader());
    EXPECT_FALSE(InGame());
    EXPECT_FALSE(loader->OperationsFinished());
    EXPECT_FALSE(loader->Operation()->AllowSceneActivation());
    EXPECT_FLOAT_EQ(loader->Operation()->Progress(), engine::SceneLoadOperation::BuiltProgress);
}

TEST_F(GameLoaderTest, AGameSceneThatCannotLoadIsLoggedAndTheLoaderStays) {
    std::filesystem::remove(dir.Path() / "scenes/Gameplay.json");
    engine::ContentDatabase& empty = world.Emplace<engine::ContentDatabase>(world, types);
    empty.Load(dir.Path());
    loader->minLoadingTime = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_TRUE(InLoader());
    EXPECT_TRUE(loader->Operation()->Failed());
    EXPECT_TRUE(world.GetLog().HasCaptured("could not be loaded")) << "the loader says why it is stuck";
}

// Headless nothing draws the bar, so a loader told to skip the minimum time then goes on as soon as the
// scene is built; once a renderer draws the world the minimum time holds again.
TEST_F(GameLoaderTest, TheMinimumTimeIsSkippedOnlyWhenNothingDrawsTheBar) {
    loader->minLoadingTime = 1.5f;
    loader->skipMinTimeWhenUnseen = true;
    EXPECT_LE(FramesUntilGame(10), 4);
    EXPECT_TRUE(InGame());
    EXPECT_FLOAT_EQ(loadingTime, 0.0f) << "the last time the loader counted before the switch";
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back(), 1.0f) << "the bar still ends full";
}

TEST_F(GameLoaderTest, WithARendererTheMinimumTimeHoldsEvenWhenSkippingIsAllowed) {
    world.Get<engine::ShaderWarmup>().SetWarmer([](std::string_view) { return 0; });
    loader->minLoadingTime = 0.5f;
    loader->skipMinTimeWhenUnseen = true;
    EXPECT_GE(FramesUntilGame(60), 30);
    EXPECT_TRUE(InGame());
}

// Background operations start with the others but never hold the game scene back.
TEST_F(GameLoaderTest, BackgroundOperationsAreStartedButNotWaitedFor) {
    loader->minLoadingTime = 0.0f;
    ManualOperation* waited = AddOperation();
    auto* background = scene().CreateObject("Bakes").AddComponent<ManualOperation>();
    loader->backgroundOperations.emplace_back(background);
    Frame();
    EXPECT_EQ(waited->activations, 1);
    EXPECT_EQ(background->activations, 1);
    Frame();
    EXPECT_FALSE(allowed) << "the wait operation still holds the switch";
    waited->Finish();
    EXPECT_LE(FramesUntilGame(10), 3);
    EXPECT_TRUE(InGame()) << "the unfinished background operation did not hold it";
}

TEST_F(GameLoaderTest, ShaderPreloaderWarmsEachListedCollectionAndHeadlessSaysItSkipped) {
    world.GetLog().SetLevel(engine::LogLevel::Debug);
    engine::SceneObject& object = scene().CreateObject("Shaders");
    object.SetActive(false);
    auto* preloader = object.AddComponent<game::ShaderVariantPreloader>();
    preloader->collections = {"World", "Nope"};
    object.SetActive(true);
    EXPECT_TRUE(world.GetLog().HasCaptured("Shader warm-up of 'World' skipped: no renderer (headless)"));
    EXPECT_TRUE(world.GetLog().HasCaptured("There is no shader collection named 'Nope'"));
}

}  // namespace

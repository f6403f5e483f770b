#include <gtest/gtest.h>

#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdPanel.h"
#include "game/services/AdvertisingKeysStorage.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/EventsAnalyticsProvider.h"
#include "game/services/LevelProgressionHolder.h"
#include "game/services/MediationAdvertisingProvider.h"
#include "game/services/ServicesInstaller.h"

namespace {

using game::GameResultType;

class AdvertisingTest : public testing_support::WorldFixture {
protected:
    AdvertisingTest() {
        keys.SdkKey = "test-sdk-key";
        keys.AndroidKeys = {{game::AdvertisingType::Interstitial, "test-interstitial"}};
        auto& config = network().Config();
        config.initializeLatency = 0.0f;
        config.loadLatency = 0.0f;
        config.failRate = 0.0f;
        config.countdown = 0.5f;
        config.loadErrorCodes = {"NoFill"};
        config.invalidAdUnitCode = "InvalidAdUnit";
        config.notReadyCode = "NotReady";
    }

    // Builds the services object and runs injection and initialisation as the scene load does.
    void Start() {
        auto& object = scene().CreateObject("Services");
        provider = object.AddComponent<game::MediationAdvertisingProvider>();
        provider->advertisingKeysStorage = &keys;
        provider->startShowInterstitialLevel = 3;
        manager = object.AddComponent<game::AdvertisingManager>();
        object.AddComponent<game::EventsAnalyticsProvider>();
        auto* analytics = object.AddComponent<game::AnalyticsManager>();
        auto* installer = object.AddComponent<game::ServicesInstaller>();
        installer->analyticsManager = analytics;
        installer->advertisingManager = manager;
        container.BindInstance<game::ILevelsManager>(&levels);
        container.BindInstance<game::IGameResult>(&levels);
        installer->InstallBindings(container);
        container.InjectConstructed();
        container.InjectScene(scene());
        container.InitializeAll();
    }

    engine::AdNetwork& network() { return world.Get<engine::AdNetwork>(); }

    game::AdvertisingKeysStorage keys;
    services_test::FakeLevels levels;
    engine::Container container{world.GetLog()};
    game::MediationAdvertisingProvider* provider = nullptr;
    game::AdvertisingManager* manager = nullptr;
};

TEST_F(AdvertisingTest, TheLevelTestCountsAWinAsThePreviousLevel) {
    Start();
    Step(3);
    ASSERT_TRUE(provider->IsInterstitialReady());
    struct Case {
        int level;
        GameResultType result;
        bool allowed;
    };
    const Case cases[] = {
        {4, GameResultType::Victory, true},  {3, GameResultType::GameOver, true},
        {3, GameResultType::Victory, false}, {2, GameResultType::GameOver, false},
        {1, GameResultType::None, false},    {3, GameResultType::None, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(provider->CanShowInterstitial(c.level, c.result), c.allowed)
            << "level " << c.level << " result " << static_cast<int>(c.result);
    }
}

TEST_F(AdvertisingTest, NothingShowsWhileTheUnitIsNotReady) {
    network().Config().loadLatency = 5.0f;
    levels.level = 10;
    levels.result = GameResultType::Victory;
    Start();
    Step(3);
    ASSERT_FALSE(provider->IsInterstitialReady());
    EXPECT_FALSE(manager->TryShowInterstitial());
    EXPECT_FALSE(manager->IsAdActive());
    EXPECT_EQ(network().ShownPanel(), nullptr);
    EXPECT_TRUE(services_test::QueuedEvents(world).empty()) << "no start may be reported";
}

TEST_F(AdvertisingTest, AShownInterstitialStaysActiveUntilClosedAndIsReplacedByANewOne) {
    levels.level = 5;
    levels.result = GameResultType::GameOver;
    Start();
    Step(3);
    ASSERT_TRUE(manager->TryShowInterstitial());
    EXPECT_TRUE(manager->IsAdActive());
    Step(2);
    engine::AdPanel* panel = network().ShownPanel();
    ASSERT_NE(panel, nullptr);
    // The close control only works once the countdown is over.
    panel->Close();
    Step();
    EXPECT_TRUE(manager->IsAdActive());
    StepSeconds(0.6);
    ASSERT_TRUE(panel->CountdownFinished());
    EXPECT_TRUE(panel->CloseControl()->ActiveSelf());
    panel->Close();
    Step(3);
    EXPECT_FALSE(manager->IsAdActive());
    EXPECT_TRUE(provider->IsInterstitialReady()) << "a new interstitial is loaded after the close";

    std::vector<std::string> seen;
    for (const auto& event : services_test::QueuedEvents(world)) {
        seen.push_back(event.name + ":" + std::get<std::string>(event.parameters[2].second));
    }
    const std::vector<std::string> expected = {"video_ads_available:SUCCESS", "video_ads_started:START",
                                               "video_ads_watch:DISMISSED", "video_ads_watch:REVENUE",
                                               "video_ads_available:SUCCESS"};
    EXPECT_EQ(seen, expected);
}

TEST_F(AdvertisingTest, FailedLoadsBackOffByDoublingUpTo64Seconds) {
    network().Config().failRate = 1.0f;
    std::vector<double> failures;
    auto connection = network().InterstitialLoadFailed().Connect(
        [&](const std::string&, const engine::AdError&) { failures.push_back(world.GetTime().RealTime()); });
    Start();
    const float dt = 0.05f;
    StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1, dt);
    ASSERT_GE(failures.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 3 * dt) << "retry " << i + 1;
    }
    EXPECT_TRUE(world.GetLog().HasCaptured("Load failed: NoFill\nRetrying in 64s..."));
    EXPECT_TRUE(world.GetLog().HasCaptured("Interstitial failed to load with error code: NoFill"));
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(1), 2);
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(6), 64);
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(9), 64);

    // A success resets the count: the next failure waits 2 s again.
    network().Config().failRate = 0.0f;
    StepSeconds(65, dt);
    EXPECT_EQ(provider->InterstitialRetryAttempt(), 0.0f);
}

TEST_F(AdvertisingTest, AMissingUnitKeyGoesToTheNetworkEmptyAndFailsToLoad) {
    keys.AndroidKeys.clear();
    keys.IOSKeys = {{game::AdvertisingType::Interstitial, "ios-only"}};  // never consulted
    std::vector<std::string> failedUnits;
    std::vector<std::string> codes;
    auto connection = network().InterstitialLoadFailed().Connect(
        [&](const std::string& unit, const engine::AdError& error) {
            failedUnits.push_back(unit);
            codes.push_back(error.code);
        });
    Start();
    Step(3);
    EXPECT_EQ(provider->InterstitialAdUnitId(), "");
    ASSERT_EQ(failedUnits.size(), 1u);
    EXPECT_EQ(failedUnits[0], "");
    EXPECT_EQ(codes[0], "InvalidAdUnit");
    EXPECT_EQ(provider->InterstitialRetryAttempt(), 1.0f);
    EXPECT_FALSE(provider->CanShowInterstitial(10, GameResultType::GameOver));
}

}  // namespace

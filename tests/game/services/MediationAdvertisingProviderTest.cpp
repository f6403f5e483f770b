/*
 * Tests how interstitial, rewarded and banner adverts are loaded, paced, shown and reported. The
 * fixture fills the keys and the network settings; a test adjusts them, calls Start to build and
 * inject the services object, and then steps the world so that network notifications arrive.
 * AdvertisingManager asks the provider whether an interstitial may show, and the provider reacts
 * to the network's notifications by logging, reporting analytics, reloading and letting the
 * manager's active state end. Settings that Start copies, such as the show delay, must be set
 * before it is called.
 */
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
#include "support/SdkStandIns.h"

namespace {

using game::GameResultType;

class AdvertisingTest : public testing_support::WorldFixture {
protected:
    AdvertisingTest() {
        // Has to come first, because network() below fetches the AdNetwork from the world.
        testing_support::PutSdkStandIns(world);
        keys.SdkKey = "test-sdk-key";
        keys.AndroidKeys = {{game::AdvertisingType::Interstitial, "test-interstitial"}};
        auto& config = network().Config();
        // No latency and no failures make loads finish within a few steps, which is why the tests
        // call Step(3) before they expect an advert to be ready.
        config.initializeLatency = 0.0f;
        config.loadLatency = 0.0f;
        config.failRate = 0.0f;
        config.countdown = 0.5f;
        // With a single code in the list, a failed load can be matched by its exact log text.
        config.loadErrorCodes = {"NoFill"};
        config.invalidAdUnitCode = "InvalidAdUnit";
        config.notReadyCode = "NotReady";
    }

    // Builds the services object and runs injection and initialisation as the scene load does.
    void Start() { Start(container); }
    // Takes the container as a parameter so that a second services object can be built with a
    // fresh one after a scene change.
    void Start(engine::Container& target) {
        auto& object = scene().CreateObject("Services");
        provider = object.AddComponent<game::MediationAdvertisingProvider>();
        provider->advertisingKeysStorage = &keys;
        provider->startShowInterstitialLevel = 3;
        // The provider's fields are filled in before injection and initialisation, which is when
        // it begins to use them.
        provider->interstitialShowDelay = showDelay;
        manager = object.AddComponent<game::AdvertisingManager>();
        object.AddComponent<game::EventsAnalyticsProvider>();
        auto* analytics = object.AddComponent<game::AnalyticsManager>();
        auto* installer = object.AddComponent<game::ServicesInstaller>();
        installer->analyticsManager = analytics;
        installer->advertisingManager = manager;
        // One fake serves both interfaces, so a test sets the level and the result in the same
        // place.
        target.BindInstance<game::ILevelsManager>(&levels);
        target.BindInstance<game::IGameResult>(&levels);
        installer->InstallBindings(target);
        target.InjectConstructed();
        target.InjectScene(scene());
        target.InitializeAll();
    }

    engine::AdNetwork& network() { return world.Get<engine::AdNetwork>(); }

    game::AdvertisingKeysStorage keys;
    float showDelay = 0.0f;
    services_test::FakeLevels levels;
    engine::Container container{world.GetLog()};
    game::MediationAdvertisingProvider* provider = nullptr;
    game::AdvertisingManager* manager = nullptr;
};

TEST_F(AdvertisingTest, TheLevelTestCountsAWinAsThePreviousLevel) {
    Start();
    Step(3);
    // Readiness is settled first, and the delay is zero, so the cases below depend on level and
    // result alone.
    ASSERT_TRUE(provider->IsInterstitialReady());
    struct Case {
        int level;
        GameResultType result;
        bool allowed;
    };
    // The threshold is 3. After a victory the level has already moved on, so 4 counts as 3 and is
    // allowed, while 3 counts as 2 and is not. GameOver and None take the level as it is.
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

// The delay counts from the last advert shown: the first one may come at once, the next only once the
// delay has passed since the previous one came up, however soon a new one is loaded.
TEST_F(AdvertisingTest, PacingHoldsTheNextInterstitialForTheDelayAfterEachShow) {
    showDelay = 30.0f;
    levels.level = 5;
    levels.result = GameResultType::GameOver;
    Start();
    Step(3);
    ASSERT_TRUE(manager->TryShowInterstitial()) << "nothing was shown before, so pacing does not hold it";
    // The second round starts from the show that ended the first, which proves that the delay is
    // measured anew from each show and not once from start-up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const double shownAt = world.GetTime().RealTime();
        // Longer than the countdown of 0.5 s, so the close is accepted.
        StepSeconds(0.6);
        ASSERT_NE(network().ShownPanel(), nullptr);
        network().ShownPanel()->Close();
        Step(3);
        ASSERT_FALSE(manager->IsAdActive());
        // A new advert is ready and none is active, so the refusal below can come from the delay
        // alone.
        ASSERT_TRUE(provider->IsInterstitialReady());
        EXPECT_FALSE(manager->TryShowInterstitial()) << "ready again, but too soon after the last one";
        // Steps up to 29 s after the show, whatever time the close has already used. The further
        // 1.5 s then reach 30.5 s, just past the delay of 30.
        StepSeconds(shownAt + 29.0 - world.GetTime().RealTime());
        EXPECT_FALSE(provider->CanShowInterstitial(levels.level, levels.result));
        StepSeconds(1.5);
        EXPECT_TRUE(manager->TryShowInterstitial()) << "the delay has passed since the last show";
    }
}

TEST_F(AdvertisingTest, NothingShowsWhileTheUnitIsNotReady) {
    // Three steps fall far short of the 5 s load. Level 10 passes the level test, so readiness is
    // the one thing that blocks the show.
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
    // The early close must have no effect: the advert is still active after it.
    Step();
    EXPECT_TRUE(manager->IsAdActive());
    StepSeconds(0.6);
    ASSERT_TRUE(panel->CountdownFinished());
    const engine::SceneObject* closeControl = panel->CloseControl();
    ASSERT_NE(closeControl, nullptr);
    EXPECT_TRUE(closeControl->ActiveSelf());
    panel->Close();
    Step(3);
    EXPECT_FALSE(manager->IsAdActive());
    EXPECT_TRUE(provider->IsInterstitialReady()) << "a new interstitial is loaded after the close";

    std::vector<std::string> seen;
    for (const auto& event : services_test::QueuedEvents(world)) {
        // Position 2 of an advert event is its result.
        seen.push_back(event.name + ":" + std::get<std::string>(event.parameters[2].second));
    }
    // The order is fixed: the dismissal is reported before the revenue, and the load of the
    // replacement comes last.
    const std::vector<std::string> expected = {"video_ads_available:SUCCESS", "video_ads_started:START",
                                               "video_ads_watch:DISMISSED", "video_ads_watch:REVENUE",
                                               "video_ads_available:SUCCESS"};
    EXPECT_EQ(seen, expected);
}

// Every load fails, so the time between failures is the retry delay. It is 2 to the power of the
// attempt, capped at 64.
TEST_F(AdvertisingTest, FailedLoadsBackOffByDoublingUpTo64Seconds) {
    network().Config().failRate = 1.0f;
    std::vector<double> failures;
    auto connection = network().InterstitialLoadFailed().Connect(
        [&](const std::string&, const engine::AdError&) { failures.push_back(world.GetTime().RealTime()); });
    Start();
    const float dt = 0.05f;
    // The waits add up to 190 s, and one more second leaves room for rounding to steps. The coarse
    // step keeps the number of frames down.
    StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1, dt);
    // The first failure plus seven retries; this also keeps the index i + 1 below in range.
    ASSERT_GE(failures.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // A retry can land a few steps late, so three steps of 0.05 s are tolerated.
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 3 * dt) << "retry " << i + 1;
    }
    EXPECT_TRUE(world.GetLog().HasCaptured("Load failed: NoFill\nRetrying in 64s..."));
    EXPECT_TRUE(world.GetLog().HasCaptured("Interstitial failed to load with error code: NoFill"));
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(1), 2);
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(6), 64);
    // 2 to the power of 9 would be 512, so this shows the cap.
    EXPECT_EQ(game::MediationAdvertisingProvider::RetryDelay(9), 64);

    // A success resets the count: the next failure waits 2 s again.
    network().Config().failRate = 0.0f;
    // The pending retry may be up to 64 s away, so the wait has to be longer than that before a
    // load can succeed.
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
    // One failure so far, since the first retry is due only after 2 s.
    ASSERT_EQ(failedUnits.size(), 1u);
    EXPECT_EQ(failedUnits[0], "");
    EXPECT_EQ(codes[0], "InvalidAdUnit");
    EXPECT_EQ(provider->InterstitialRetryAttempt(), 1.0f);
    // Level 10 would pass the level test; the advert that failed to load is what prevents the
    // show.
    EXPECT_FALSE(provider->CanShowInterstitial(10, GameResultType::GameOver));
}

// "event:ad_type:placement:result" for every queued advert event.
std::vector<std::string> AdEvents(engine::World& world) {
    std::vector<std::string> out;
    for (const auto& event : services_test::QueuedEvents(world)) {
        std::string line = event.name;
        // Stops before the fourth parameter: the connection flag is a bool, and reading it as a
        // string would throw.
        for (int i = 0; i < 3; ++i) {
            line += ":" + std::get<std::string>(event.parameters[static_cast<std::size_t>(i)].second);
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(AdvertisingTest, TheRewardedPathReportsItsStartAndRewardAndReloadsAfterTheClose) {
    // Only a rewarded unit, to keep the interstitial out of the way.
    keys.AndroidKeys = {{game::AdvertisingType::Rewarded, "test-rewarded"}};
    Start();
    Step(3);
    int successes = 0;
    int failures = 0;
    provider->SetRewardedCallbacks([&] { ++successes; }, [&] { ++failures; });
    // Unlike interstitials, which load as part of Start, rewarded adverts are not requested until
    // InitializeRewardedAds is called.
    EXPECT_FALSE(provider->TryShowRewardedAd()) << "nothing loaded before the rewarded set-up";
    provider->InitializeRewardedAds();
    Step(3);
    ASSERT_TRUE(provider->IsRewardedAdReady());
    EXPECT_TRUE(world.GetLog().HasCaptured("Rewarded ad loaded"));
    ASSERT_TRUE(provider->TryShowRewardedAd());
    EXPECT_TRUE(network().IsFullScreenAdShowing());
    EXPECT_FALSE(manager->IsAdActive()) << "only interstitials count as the active advert";
    // Waits past the countdown, since a close before its end is ignored.
    StepSeconds(network().Config().countdown + 0.1);
    engine::AdPanel* panel = network().ShownPanel();
    ASSERT_NE(panel, nullptr);
    panel->Close();
    Step(3);
    EXPECT_TRUE(provider->IsRewardedAdReady()) << "a new rewarded advert is loaded after the close";
    for (const char* line : {"Rewarded ad displayed", "Rewarded ad received reward", "Rewarded ad dismissed",
                             "Rewarded ad revenue paid"}) {
        EXPECT_TRUE(world.GetLog().HasCaptured(line)) << line;
    }
    // The doubled colons come from an empty placement. The watch is reported once, for the reward;
    // the dismissal and the revenue appear in the log but not as events, unlike those of an
    // interstitial.
    const std::vector<std::string> expected = {
        "video_ads_available:REWARDED::SUCCESS", "video_ads_started:REWARDED::DISPLAYER",
        "video_ads_watch:REWARDED::REWARDED", "video_ads_available:REWARDED::SUCCESS"};
    // The interstitial unit has no key here, so only its failed loads happen, which report nothing.
    EXPECT_EQ(AdEvents(world), expected);
    EXPECT_EQ(successes + failures, 0) << "the stored callbacks are never called";
}

TEST_F(AdvertisingTest, RewardedLoadsBackOffAndADisplayFailureReloadsAtOnce) {
    keys.AndroidKeys.push_back({game::AdvertisingType::Rewarded, "test-rewarded"});
    network().Config().failRate = 1.0f;
    std::vector<double> loads;
    // Interstitial loads fail here as well, but they have a signal of their own and are not
    // counted.
    auto connection = network().RewardedLoadFailed().Connect(
        [&](const std::string&, const engine::AdError&) { loads.push_back(world.GetTime().RealTime()); });
    Start();
    provider->InitializeRewardedAds();
    const float dt = 0.05f;
    StepSeconds(2 + 4 + 8 + 1, dt);
    // Failures come at about 0, 2, 6 and 14 s. The fourth sets the next wait to 16 s, which is
    // beyond the 15 s stepped.
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_NEAR(loads[1] - loads[0], 2, 3 * dt);
    EXPECT_NEAR(loads[2] - loads[1], 4, 3 * dt);
    EXPECT_NEAR(loads[3] - loads[2], 8, 3 * dt);
    EXPECT_EQ(provider->RewardedRetryAttempt(), 4);
    EXPECT_TRUE(world.GetLog().HasCaptured("Load failed: NoFill\nRetrying in 16s..."));
    EXPECT_TRUE(world.GetLog().HasCaptured("Rewarded ad failed to load with error code: NoFill"));

    // Showing what is not ready fails to display, and the provider asks for a new load at once.
    network().Config().failRate = 0.0f;
    // Goes to the network without testing readiness, where TryShowRewardedAd would have returned
    // false.
    provider->ShowRewardedAd();
    Step(3);
    EXPECT_TRUE(world.GetLog().HasCaptured("Rewarded ad failed to display with error code: NotReady"));
    // Ready within three steps, so the reload did not wait for the pending 16 s retry; the success
    // also resets the attempt count.
    EXPECT_TRUE(provider->IsRewardedAdReady());
    EXPECT_EQ(provider->RewardedRetryAttempt(), 0);
}

TEST_F(AdvertisingTest, TheBannerIsCreatedHiddenAndFollowsShowAndHide) {
    keys.AndroidKeys.push_back({game::AdvertisingType::Banner, "test-banner"});
    Start();
    provider->InitializeBannerAds();
    Step(3);
    EXPECT_TRUE(world.GetLog().HasCaptured("Banner ad loaded"));
    // Loading alone does not put the banner on screen.
    EXPECT_FALSE(network().IsBannerShowing("test-banner"));
    provider->ShowBanner();
    // Showing twice and hiding once leaves the banner hidden, so calls are not counted against
    // each other.
    provider->ShowBanner();
    EXPECT_TRUE(network().IsBannerShowing("test-banner"));
    provider->HideBanner();
    EXPECT_FALSE(network().IsBannerShowing("test-banner"));
    provider->ShowBanner();
    EXPECT_TRUE(network().IsBannerShowing("test-banner")) << "shown again after a hide";
}

// The fixture's keys hold an interstitial unit and no banner. The load fails with the network's
// code for an invalid unit, and a later show has no effect.
TEST_F(AdvertisingTest, ABannerWithoutAUnitKeyLogsItsLoadFailure) {
    Start();
    provider->InitializeBannerAds();
    Step(3);
    EXPECT_TRUE(world.GetLog().HasCaptured("Banner ad failed to load with error code: InvalidAdUnit"));
    provider->ShowBanner();
    EXPECT_FALSE(network().IsBannerShowing(""));
}

TEST_F(AdvertisingTest, ADisabledProviderHearsNoMoreNotifications) {
    levels.level = 5;
    levels.result = GameResultType::GameOver;
    Start();
    Step(3);
    ASSERT_TRUE(manager->TryShowInterstitial());
    StepSeconds(network().Config().countdown + 0.1);
    // Disabled while the advert is still up, so the close below is the first notification it
    // misses.
    provider->SetEnabled(false);
    const std::size_t before = services_test::QueuedEvents(world).size();
    network().ShownPanel()->Close();
    Step(3);
    EXPECT_EQ(services_test::QueuedEvents(world).size(), before);
    // The manager learns of a close through the provider, so its active state stays set when the
    // provider does not listen.
    EXPECT_TRUE(manager->IsAdActive()) << "the close was not heard";
    EXPECT_FALSE(world.GetLog().HasCaptured("Interstitial dismissed"));
}

TEST_F(AdvertisingTest, ReplacingTheSceneDuringAnInterstitialLeavesNoDanglingHandlers) {
    levels.level = 5;
    levels.result = GameResultType::GameOver;
    Start();
    Step(3);
    ASSERT_TRUE(manager->TryShowInterstitial());
    Step(2);
    ASSERT_TRUE(network().IsFullScreenAdShowing());
    // Destroys the services object while its advert is on screen. The two pointers are cleared
    // because their components are gone with the old scene.
    world.ReplaceActiveScene("Next");
    provider = nullptr;
    manager = nullptr;
    Step(3);  // the network reports the close to nobody
    EXPECT_FALSE(network().IsFullScreenAdShowing());
    EXPECT_FALSE(world.GetLog().HasCaptured("Interstitial dismissed"));

    // A fresh services object in the new scene takes over the already initialised network.
    world.GetLog().ClearCaptured();
    // The fixture's container still refers to objects of the old scene, so the new services object
    // gets its own. Start also points provider and manager at the new components.
    engine::Container next(world.GetLog());
    Start(next);
    Step(3);
    // The network was initialised before this provider existed, so the provider must request its
    // load without waiting for another initialisation.
    EXPECT_TRUE(provider->IsInterstitialReady());
    ASSERT_TRUE(manager->TryShowInterstitial());
    StepSeconds(network().Config().countdown + 0.1);
    network().ShownPanel()->Close();
    Step(3);
    EXPECT_FALSE(manager->IsAdActive());
    // Together with the cleared log, this shows that the new provider hears the close.
    EXPECT_TRUE(world.GetLog().HasCaptured("Interstitial dismissed"));
}

}  // namespace

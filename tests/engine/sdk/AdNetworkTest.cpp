/*
 * Takes the ad network through rewarded, interstitial and banner adverts and compares the exact
 * sequence of notifications it raises. The fixture sets short latencies in the config and connects
 * handlers that append one line of text each to a shared list, so the tests check order as well as
 * content. Apart from one deliberately early request, a test initialises the network, loads, steps
 * the world past the load latency and then shows. The last test also replaces the active scene
 * under a shown advert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

// Every notification of the network, as "kind unit placement" lines.
class AdNetworkTest : public testing_support::WorldFixture {
protected:
    // The latencies and the countdown set the waits in the tests: 0.6 seconds passes the 0.5
    // second load latency, and 1.1 seconds passes the countdown. The codes and the reward appear
    // word for word in the expected lines.
    AdNetworkTest() : network(world.Emplace<engine::AdNetwork>(world)) {
        auto& config = network.Config();
        config.initializeLatency = 0.0f;
        config.loadLatency = 0.5f;
        config.countdown = 1.0f;
        config.invalidAdUnitCode = "InvalidAdUnit";
        config.notReadyCode = "NotReady";
        config.notInitializedCode = "NotInitialized";
        config.rewardLabel = "coins";
        config.rewardAmount = 50;
        Listen(network.RewardedLoaded(), "loaded");
        Listen(network.RewardedDisplayed(), "displayed");
        Listen(network.RewardedHidden(), "hidden");
        Listen(network.RewardedRevenuePaid(), "revenue");
        Listen(network.InterstitialHidden(), "interstitial-hidden");
        Listen(network.InterstitialRevenuePaid(), "interstitial-revenue");
        Listen(network.BannerLoaded(), "banner-loaded");
        connections.push_back(network.RewardedLoadFailed().Connect(
            [this](const std::string& unit, const engine::AdError& error) {
                // Failed loads carry only the unit and an error, not an advert's info, so they
                // have no placement to record.
                heard.push_back("load-failed " + unit + " " + error.code);
            }));
        connections.push_back(network.RewardedDisplayFailed().Connect(
            [this](const engine::AdInfo& info, const engine::AdError& error) {
                heard.push_back("display-failed " + info.adUnitId + " " + error.code);
            }));
        connections.push_back(network.RewardedReceivedReward().Connect(
            [this](const engine::AdInfo& info, const engine::AdReward& reward) {
                heard.push_back("reward " + info.placement + " " + reward.label + " " +
                                std::to_string(reward.amount));
            }));
        connections.push_back(
            network.BannerLoadFailed().Connect([this](const std::string& unit, const engine::AdError& error) {
                heard.push_back("banner-load-failed " + unit + " " + error.code);
            }));
    }

    // Records events that carry just an advert's info. An empty placement still leaves the space
    // before it, which is why the tests expect "loaded rw " with a trailing blank.
    void Listen(engine::Event<const engine::AdInfo&>& event, std::string kind) {
        // `kind` is captured by value because the handler outlives this call.
        connections.push_back(event.Connect([this, kind](const engine::AdInfo& info) {
            heard.push_back(kind + " " + info.adUnitId + " " + info.placement);
        }));
    }
    // The key is set before initialisation starts. With an initialise latency of zero, two steps
    // are enough for the tests to go on loading.
    void Initialize() {
        network.SetSdkKey("key");
        network.InitializeSdk();
        Step(2);
    }
    // Waits out the countdown and presses the close control.
    void WatchAndClose() {
        engine::AdPanel* panel = network.ShownPanel();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own expectations still run.
        ASSERT_NE(panel, nullptr);
        // The extra 0.1 keeps rounding in the summed frame times from ending the wait just short
        // of the countdown.
        StepSeconds(network.Config().countdown + 0.1);
        ASSERT_TRUE(panel->CountdownFinished());
        panel->Close();
        Step(2);
    }
    engine::SceneObject* FindRoot(const std::string& name) {
        for (engine::SceneObject* object : scene().Roots()) {
            // A destroyed root may still be listed, so it is skipped; otherwise a search after a
            // scene change could return a dying object.
            if (object->Name() == name && !object->IsDestroyed()) {
                return object;
            }
        }
        return nullptr;
    }

    engine::AdNetwork& network;
    std::vector<std::string> heard;
    // Declared after `heard` and so destroyed before it, since the handlers write to that list.
    std::vector<engine::ScopedConnection> connections;
};

TEST_F(AdNetworkTest, ARewardedAdvertIsGrantedAtTheEndOfItsCountdownAndClosesWithItsPlacement) {
    Initialize();
    network.LoadRewardedAd("rw");
    // One frame is far shorter than the 0.5 second latency, so the advert cannot be ready yet.
    Step();
    EXPECT_FALSE(network.IsRewardedAdReady("rw")) << "answers come after the latency";
    StepSeconds(0.6);
    ASSERT_TRUE(network.IsRewardedAdReady("rw"));
    EXPECT_FALSE(network.IsInterstitialReady("rw")) << "units are kept per format";

    network.ShowRewardedAd("rw", "shop");
    EXPECT_TRUE(network.IsFullScreenAdShowing());
    EXPECT_FALSE(network.IsRewardedAdReady("rw")) << "a shown advert is used up";
    // Half of the one second countdown: the advert has been displayed, but no reward may be listed
    // yet.
    StepSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded rw ", "displayed rw shop"}));
    WatchAndClose();
    EXPECT_FALSE(network.IsFullScreenAdShowing());
    EXPECT_EQ(network.ShownPanel(), nullptr);
    // The order matters here: the reward comes before the close, and the revenue is raised after
    // it.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded rw ", "displayed rw shop", "reward shop coins 50",
                                               "hidden rw shop", "revenue rw shop"}));
}

TEST_F(AdNetworkTest, RewardedRequestsThatCannotBeServedFail) {
    network.LoadRewardedAd("rw");  // before initialisation
    StepSeconds(0.6);
    Initialize();
    network.LoadRewardedAd("");
    network.ShowRewardedAd("rw", "shop");  // nothing loaded
    StepSeconds(0.6);
    // The refused show is listed before the load with the empty unit, although it was requested
    // after it, so it does not wait for the load latency. The double space in the last line is the
    // empty unit name.
    EXPECT_EQ(heard, (std::vector<std::string>{"load-failed rw NotInitialized", "display-failed rw NotReady",
                                               "load-failed  InvalidAdUnit"}));
    EXPECT_FALSE(network.IsFullScreenAdShowing());
}

TEST_F(AdNetworkTest, ABannerWaitsForShowAppearsAtItsPositionAndHides) {
    Initialize();
    network.CreateBanner("bn", engine::BannerPosition::TopCenter, engine::Color::FromBytes(10, 20, 30));
    network.ShowBanner("missing");
    // Showing an unknown banner is only logged; the list checked below holds no line for it.
    EXPECT_TRUE(world.GetLog().HasCaptured("ad network: no banner was created for 'missing'"));
    StepSeconds(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"banner-loaded bn "}));
    EXPECT_FALSE(network.IsBannerShowing("bn")) << "a new banner is hidden until shown";

    network.ShowBanner("bn");
    ASSERT_TRUE(network.IsBannerShowing("bn"));
    engine::SceneObject* root = FindRoot("HouseBanner");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveSelf());
    engine::Transform* strip = root->GetTransform().Find("Banner");
    ASSERT_NE(strip, nullptr);
    const auto* rect = strip->Object().GetComponent<engine::RectTransform>();
    const auto* image = strip->Object().GetComponent<engine::Image>();
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(image, nullptr);
    // An anchor of 0.5 across and 1.0 up is the middle of the top edge, as TopCenter asks.
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(image->color, engine::Color::FromBytes(10, 20, 30));

    network.HideBanner("bn");
    EXPECT_FALSE(network.IsBannerShowing("bn"));
    // Hiding switches the root object off and does not destroy it, so the pointer found above can
    // still be read.
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(AdNetworkTest, ABannerShownBeforeItLoadedAppearsOnLoadAndOneWithoutAUnitFails) {
    Initialize();
    network.CreateBanner("bn", engine::BannerPosition::BottomCenter, engine::Color::Black());
    network.CreateBanner("", engine::BannerPosition::BottomCenter, engine::Color::Black());
    // The request comes before the load has finished. It must be remembered, because nothing calls
    // show again before the banner is expected to be visible.
    network.ShowBanner("bn");
    EXPECT_FALSE(network.IsBannerShowing("bn"));
    StepSeconds(0.6);
    EXPECT_TRUE(network.IsBannerShowing("bn"));
    EXPECT_EQ(heard, (std::vector<std::string>{"banner-loaded bn ", "banner-load-failed  InvalidAdUnit"}));
}

TEST_F(AdNetworkTest, ReplacingTheSceneUnderAnAdvertCountsAsItsCloseAndKeepsTheBanner) {
    Initialize();
    network.LoadInterstitial("in");
    network.LoadRewardedAd("rw");
    network.CreateBanner("bn", engine::BannerPosition::BottomCenter, engine::Color::Black());
    StepSeconds(0.6);
    network.ShowBanner("bn");
    network.ShowInterstitial("in", "after-level");
    Step();
    ASSERT_TRUE(network.IsFullScreenAdShowing());
    // Drops the load and display lines, so that the next comparison holds only what the scene
    // change causes.
    heard.clear();

    world.ReplaceActiveScene("Next");
    EXPECT_FALSE(network.IsFullScreenAdShowing()) << "the panel went with its scene";
    // The panel is gone at once, but the closing notifications are given two frames to arrive.
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial-hidden in after-level",
                                               "interstitial-revenue in after-level"}));
    EXPECT_EQ(network.ShownPanel(), nullptr);
    EXPECT_TRUE(network.IsBannerShowing("bn")) << "the banner is rebuilt in the new scene";
    EXPECT_NE(FindRoot("HouseBanner"), nullptr);

    // The rewarded advert shows in the new scene; replacing the scene before its countdown ends grants
    // nothing, and nothing is raised twice.
    heard.clear();
    // This advert was loaded in the first scene and is shown without a new load, so a loaded
    // advert outlives the scene change.
    network.ShowRewardedAd("rw", "shop");
    Step();
    ASSERT_TRUE(network.IsFullScreenAdShowing());
    world.ReplaceActiveScene("Third");
    // Waits 1.5 seconds, longer than the whole countdown, so that a late reward or a second close
    // would show up in the list.
    StepSeconds(network.Config().countdown + 0.5);
    // The advert still counts as hidden and paid, but there is no reward line because its
    // countdown never finished.
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed rw shop", "hidden rw shop", "revenue rw shop"}));

    // The interstitial unit is free again and serves a new load and show.
    network.LoadInterstitial("in");
    StepSeconds(0.6);
    EXPECT_TRUE(network.IsInterstitialReady("in"));
    network.ShowInterstitial("in");
    EXPECT_TRUE(network.IsFullScreenAdShowing());
}

}  // namespace

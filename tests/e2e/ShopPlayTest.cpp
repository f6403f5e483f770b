// The shop through the real binary in a window: the bot plays levels 1 to 3, buys a scope in the lobby
// before level 2 and plays level 3 with it. Its pictures show the first level's hand on the AIM button,
// the shop and the bought scope on the gun; the sqlite3 tool reads back what the purchase stored.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Picture.h"
#include "support/RunGame.h"
#include "support/StoreTool.h"
#include "support/TempDir.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

using testing_support::Has;
using testing_support::RunInWindow;

using testing_support::Encoded;
using testing_support::Stored;

bool White(const Rgb& colour) {
    return colour.r > 0.85f && colour.g > 0.85f && colour.b > 0.85f;
}

TEST(ShopPlayTest, TheBotBuysAScopeBeforeLevelTwoAndPlaysLevelThreeWithIt) {
    if (!Has("xvfb-run") || !Has("sqlite3")) {
        GTEST_SKIP() << "xvfb-run or the sqlite3 tool is not installed (scripts/setup installs them)";
    }
    testing_support::TempDir dir("longshot-e2e-shop");
    const auto moments = dir.Path() / "moments";
    const auto report = dir.Path() / "report.json";
    ASSERT_EQ(RunInWindow(dir, "--autoplay 3 --seed 3 --report " + report.string() + " --moments " +
                                   moments.string()),
              0)
        << "see " << (dir.Path() / "log.txt");

    std::ifstream in(report);
    const nlohmann::json played = nlohmann::json::parse(in, nullptr, false);
    ASSERT_EQ(played["levels"].size(), 3u) << played.dump();
    int earned = 0;
    int spent = 0;
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& level = played["levels"][i];
        EXPECT_EQ(level["result"], "win") << i;
        earned += level["coins"].get<int>();
        for (const auto& purchase : level["bought"]) {
            spent += purchase["price"].get<int>();
        }
        EXPECT_EQ(level["wallet"], earned - spent) << "the wallet after level " << i + 1;
    }
    EXPECT_TRUE(played["levels"][0]["bought"].empty());
    ASSERT_EQ(played["levels"][1]["bought"].size(), 1u) << "one scope, in the lobby before level 2";
    const nlohmann::json& scope = played["levels"][1]["bought"][0];
    EXPECT_EQ(scope["catalogue"], "UnlockedAims");
    EXPECT_EQ(scope["index"], 1);
    EXPECT_GT(scope["price"].get<int>(), 0);
    EXPECT_EQ(played["levels"][1]["gun"]["AimId"], 1) << "the bought scope went on the gun";
    EXPECT_EQ(played["levels"][2]["gun"]["AimId"], 1);

    EXPECT_EQ(Stored(dir.Path(), "UnlockedAims"), R"({"_indices":[0,1]})");
    EXPECT_EQ(Stored(dir.Path(), "UnlockedPowers"), "") << "nothing else was bought";
    EXPECT_EQ(Stored(dir.Path(), "CompleteShopPurchaseTutorial"), "1");
    EXPECT_EQ(Stored(dir.Path(), "CoinsKey"), Encoded(earned - spent));
    EXPECT_EQ(played["store"]["wallet"], earned - spent);

    // Level 1: the white hand presses the orange AIM button.
    const Picture hand(moments / "hand.png");
    ASSERT_TRUE(hand.Ok()) << "no picture of the first level's hand";
    const Rgb finger = hand.At(272, 812);
    const Rgb button = hand.At(215, 795);
    SCOPED_TRACE(::testing::Message() << "finger " << finger << " button " << button);
    EXPECT_TRUE(White(finger));
    EXPECT_GT(button.r, button.b + 0.5f);

    // The shop: the green unlock button (the coins cover the price) and the selected cell's orange frame.
    const Picture shop(moments / "shop.png");
    ASSERT_TRUE(shop.Ok()) << "no picture of the shop";
    const Rgb unlock = shop.At(235, 835);
    const Rgb frame = shop.At(78, 545);
    SCOPED_TRACE(::testing::Message() << "unlock " << unlock << " frame " << frame);
    EXPECT_GT(unlock.g, unlock.r + 0.3f);
    EXPECT_GT(unlock.g, unlock.b + 0.3f);
    EXPECT_GT(frame.r, frame.b + 0.5f);

    // The bought scope on the gun, back in the lobby.
    const Picture assembled(moments / "newpart.png");
    ASSERT_TRUE(assembled.Ok()) << "no picture of the bought part on the gun";
    EXPECT_GT(assembled.DifferenceFrom(shop), 0.2f);
}

}  // namespace

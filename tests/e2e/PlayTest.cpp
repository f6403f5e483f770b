// The real binary as a player meets it. In the window (under a virtual display): start-up ends on the
// menu; the bot wins the first level with the finger alone (press the zoom button, drag the crosshair onto
// a head, lift), the killing shot at the boss is replayed and the victory panel comes up. Headless: the
// bot's report and what it leaves in the store, read back with the sqlite3 tool.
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

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

using testing_support::Encoded;
using testing_support::Stored;

TEST(PlayTest, StartUpEndsOnTheMenuWithItsAimButton) {
    if (!Has("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir("longshot-e2e-menu");
    const auto shot = dir.Path() / "menu.png";
    ASSERT_EQ(RunInWindow(dir, "--frames 150 --seed 3 --screenshot " + shot.string()), 0)
        << "see " << (dir.Path() / "log.txt");
    const Picture picture(shot);
    ASSERT_TRUE(picture.Ok());
    ASSERT_EQ(picture.Width(), 540);
    ASSERT_EQ(picture.Height(), 960);
    // The round orange AIM button at the bottom, the dark level caption and the coin counter at the top:
    // the loader has gone and the menu is up.
    const Rgb aim = picture.At(215, 795);
    const Rgb caption = picture.At(160, 137);
    const Rgb coin = picture.At(400, 220);
    SCOPED_TRACE(::testing::Message() << "aim " << aim << " caption " << caption << " coin " << coin);
    EXPECT_GT(aim.r, 0.7f);
    EXPECT_GT(aim.r, aim.b + 0.5f);
    EXPECT_LT(caption.r + caption.g + caption.b, 1.0f);
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_GT(coin.g, 0.6f);
    EXPECT_LT(coin.b, 0.4f);
}

TEST(PlayTest, TheBotWinsTheFirstLevelInTheWindowWithTheLastShotReplayed) {
    if (!Has("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir("longshot-e2e-bot");
    const auto moments = dir.Path() / "moments";
    const auto report = dir.Path() / "report.json";
    ASSERT_EQ(RunInWindow(dir, "--autoplay 1 --seed 3 --report " + report.string() + " --moments " +
                                   moments.string()),
              0)
        << "see " << (dir.Path() / "log.txt");

    const nlohmann::json played = ReadJson(report);
    ASSERT_TRUE(played.contains("levels")) << played.dump();
    ASSERT_EQ(played["levels"].size(), 1u);
    const nlohmann::json& level = played["levels"][0];
    EXPECT_EQ(level["result"], "win");
    EXPECT_EQ(level["number"], 1);
    // Every shot was a press on the zoom button, a drag and a lift; they hit.
    EXPECT_GE(level["shots"].get<int>(), 3);
    EXPECT_GE(level["hits"].get<int>(), 3);
    EXPECT_EQ(played["store"]["LevelKey"], 2);

    // The victory panel: its green NEXT button under the dark card.
    const Picture victory(moments / "victory.png");
    ASSERT_TRUE(victory.Ok());
    const Rgb next = victory.At(150, 750);
    const Rgb card = victory.At(100, 400);
    SCOPED_TRACE(::testing::Message() << "next " << next << " card " << card);
    EXPECT_GT(next.g, next.r + 0.3f);
    EXPECT_GT(next.g, next.b + 0.3f);
    EXPECT_LT(card.r + card.g + card.b, 0.8f);

    // The raised scope darkens the whole screen outside its circle, out to the corners.
    const Picture aim(moments / "aim.png");
    ASSERT_TRUE(aim.Ok()) << "no picture of the raised scope";
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{534, 5}, std::pair{5, 954}, std::pair{534, 954}}) {
        const Rgb corner = aim.At(x, y);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.3f) << "corner " << x << "," << y << ": " << corner;
    }

    // The ride beside the bullet, the X-ray at the hit and the final camera: three different pictures.
    const Picture ride(moments / "ride-1.png");
    const Picture xRay(moments / "xray-1.png");
    const Picture final(moments / "final-1.png");
    ASSERT_TRUE(ride.Ok() && xRay.Ok() && final.Ok()) << "the last shot was not replayed";
    EXPECT_GT(ride.DifferenceFrom(xRay), 0.2f);
    EXPECT_GT(xRay.DifferenceFrom(final), 0.2f);
}

TEST(PlayTest, TwoWonLevelsAreStoredAsTheToolReadsThem) {
    if (!Has("sqlite3")) {
        GTEST_SKIP() << "the sqlite3 tool is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir("longshot-e2e-store");
    const auto report = dir.Path() / "report.json";
    const auto outcome = testing_support::RunGame("--headless --autoplay 2 --seed 5 --data-dir " +
                                                  dir.Path().string() + " --report " + report.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json played = ReadJson(report);
    ASSERT_EQ(played["levels"].size(), 2u) << played.dump();
    int coins = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(played["levels"][i]["result"], "win");
        EXPECT_EQ(played["levels"][i]["level"], i + 1);
        coins += played["levels"][i]["coins"].get<int>();
        // What the bot spent in the shop before the level.
        for (const auto& purchase : played["levels"][i]["bought"]) {
            coins -= purchase["price"].get<int>();
        }
    }
    EXPECT_GT(coins, 0);
    EXPECT_EQ(played["store"]["wallet"], coins);
    // The vibrations the two levels asked for, headless with no device: one a shot, one a kill, and the
    // replayed last shot's impact ending each level.
    int shots = 0;
    for (const auto& level : played["levels"]) {
        shots += level["shots"].get<int>();
    }
    EXPECT_EQ(played["haptics"].value("MediumImpact", 0), shots) << played["haptics"].dump();
    EXPECT_GT(played["haptics"].value("Success", 0), 0);
    EXPECT_EQ(played["haptics"].value("HeavyImpact", 0), 2);
    EXPECT_EQ(Stored(dir.Path(), "LevelKey"), "3");
    EXPECT_EQ(Stored(dir.Path(), "TotalGamesCountKey"), "2");
    EXPECT_EQ(Stored(dir.Path(), "CoinsKey"), Encoded(coins));
}

TEST(PlayTest, IdlingLosesTheFirstLevelAndLeavesTheCounter) {
    if (!Has("sqlite3")) {
        GTEST_SKIP() << "the sqlite3 tool is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir("longshot-e2e-idle");
    const auto report = dir.Path() / "report.json";
    const auto outcome = testing_support::RunGame("--headless --autoplay 1 --bot idle --seed 5 --data-dir " +
                                                  dir.Path().string() + " --report " + report.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json played = ReadJson(report);
    ASSERT_EQ(played["levels"].size(), 1u) << played.dump();
    EXPECT_EQ(played["levels"][0]["result"], "lose");
    EXPECT_EQ(played["levels"][0]["shots"], 0);
    EXPECT_EQ(played["store"]["LevelKey"], 1);
    // Never advanced, so never written, or written as the first level.
    const std::string stored = Stored(dir.Path(), "LevelKey");
    EXPECT_TRUE(stored.empty() || stored == "1") << stored;
}

}  // namespace

namespace {

// A fresh game in the window: menu, level 1 won, NEXT into the lobby where the bot buys a scope in the
// shop and drags a body, that scope and a power onto the gun, the test volley, then the menu and level 2. The
// pictures show each stop.
TEST(PlayTest, AFreshGameGoesThroughTheLobbyBetweenTheFirstTwoLevels) {
    if (!Has("xvfb-run") || !Has("sqlite3")) {
        GTEST_SKIP() << "xvfb-run or sqlite3 is not installed (scripts/setup installs them)";
    }
    testing_support::TempDir dir("longshot-e2e-lobby");
    const auto moments = dir.Path() / "moments";
    const auto report = dir.Path() / "report.json";
    ASSERT_EQ(RunInWindow(dir, "--autoplay 2 --seed 3 --report " + report.string() + " --moments " +
                                   moments.string()),
              0)
        << "see " << (dir.Path() / "log.txt");
    const nlohmann::json played = ReadJson(report);
    ASSERT_EQ(played["levels"].size(), 2u) << played.dump();
    EXPECT_EQ(played["levels"][1]["level"], 2);
    // Level 1's coins bought the second scope in the lobby's shop, and it went on the gun.
    EXPECT_EQ(played["levels"][1]["gun"], (nlohmann::json{{"GunId", 0}, {"AimId", 1}, {"PowerId", 0}}));
    EXPECT_EQ(Stored(dir.Path(), "GunData"), R"({"GunId":0,"AimId":1,"PowerId":0})");

    // The lobby: the title over the stage, the table's dark mat under the laid-out parts.
    const Picture lobby(moments / "lobby.png");
    ASSERT_TRUE(lobby.Ok()) << "the lobby was never shown";
    const Rgb title = lobby.Nearest({60, 60}, {480, 140}, Rgb{1.0f, 0.78f, 0.12f});
    EXPECT_GT(title.r, 0.8f) << title;
    EXPECT_GT(title.g, 0.6f) << title;
    EXPECT_LT(title.b, 0.3f) << title;
    const Rgb mat = lobby.At(270, 600);
    EXPECT_LT(mat.r, mat.b) << "the table's blue-grey mat: " << mat;

    // The volley: the view has turned to the light target board; then the menu again, for level 2.
    const Picture volley(moments / "volley.png");
    const Picture menu(moments / "menu.png");
    const Picture nextMenu(moments / "nextmenu.png");
    ASSERT_TRUE(volley.Ok() && menu.Ok() && nextMenu.Ok());
    EXPECT_GT(volley.DifferenceFrom(lobby), 0.2f);
    const Rgb board = volley.Nearest({0, 250}, {539, 600}, Rgb{0.91f, 0.88f, 0.8f});
    EXPECT_GT(board.r + board.g + board.b, 2.2f) << "the target board: " << board;
    EXPECT_GT(nextMenu.DifferenceFrom(lobby), 0.2f) << "the menu is back, not the lobby";
    const Rgb gunButton = nextMenu.At(95, 890);
    EXPECT_GT(gunButton.b, gunButton.r + 0.3f) << "the menu's blue gun button: " << gunButton;
}

// Three wins unlock the second body; the bot assembles the newest one it owns, and the fourth level is
// played with it. The stored gun and the owned list, as the sqlite3 tool reads them, agree.
TEST(PlayTest, TheBodyUnlockedByTheThirdWinIsAssembledAndPlayedWith) {
    if (!Has("sqlite3")) {
        GTEST_SKIP() << "the sqlite3 tool is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir("longshot-e2e-unlocked-body");
    const auto report = dir.Path() / "report.json";
    const auto outcome = testing_support::RunGame("--headless --autoplay 4 --seed 3 --data-dir " +
                                                  dir.Path().string() + " --report " + report.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json played = ReadJson(report);
    ASSERT_EQ(played["levels"].size(), 4u) << played.dump();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(played["levels"][i]["gun"]["GunId"], 0) << "level " << i + 1;
    }
    EXPECT_EQ(played["levels"][3]["gun"]["GunId"], 1);
    EXPECT_EQ(Stored(dir.Path(), "UnlockedGuns"), R"({"_indices":[0,1]})");
    // The scope the bot bought before level 2 stays on.
    EXPECT_EQ(Stored(dir.Path(), "GunData"), R"({"GunId":1,"AimId":1,"PowerId":0})");
}

}  // namespace

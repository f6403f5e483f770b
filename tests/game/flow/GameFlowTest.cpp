/*
 * Plays whole rounds through the game's states and checks what each step shows, records, stores
 * and reports. A test builds the scene, starts the game, raises a win or a loss on the result
 * channel and steps time forward. Delays are checked from both sides, just before and just after
 * the expected moment. Counts of recorded calls run from the scene build, so the level load of the
 * first menu is always part of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FlowFixture.h"
#include "game/services/ServicesTestSupport.h"

namespace {

using game::GameStateName;
using game::PanelName;

class GameFlowTest : public flow_test::FlowFixture {
protected:
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(actors->calls.begin(), actors->calls.end(), call));
    }
    // Reads the saved value, not the manager's current level. The fallback is 1, so a result of 1
    // can also mean that nothing was saved.
    int StoredLevel() { return world.Find<game::DataSaver>()->GetIntProperty("LevelKey", 1); }
    bool Active(const game::VirtualCamera* camera) const { return camera->Object().ActiveSelf(); }
    // Collects the result of each queued level_finish event in queue order. Comparing the whole
    // list also proves that no second finish was reported.
    std::vector<std::string> FinishResults() {
        std::vector<std::string> results;
        for (const auto& event : services_test::QueuedEvents(world)) {
            if (event.name != "level_finish") {
                continue;
            }
            for (const auto& [key, value] : event.parameters) {
                if (key == "result") {
                    // A result stored as another type makes std::get throw, which fails the test.
                    results.push_back(std::get<std::string>(value));
                }
            }
        }
        return results;
    }
};

TEST_F(GameFlowTest, MenuGameplayVictoryTransitionMenu) {
    BuildScene();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_TRUE(Shown(menuPanel) && Shown(sharedGameplay));
    EXPECT_FALSE(Shown(gameplayPanel) || Shown(victoryPanel) || Shown(gameOverPanel) || Shown(shared));
    EXPECT_TRUE(Active(menuCamera));
    EXPECT_FALSE(Active(gameCamera));
    EXPECT_EQ(Count("LoadLevel"), 1);

    manager->TryStartGame();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_TRUE(Shown(gameplayPanel) && Shown(sharedGameplay));
    EXPECT_FALSE(Shown(menuPanel));
    EXPECT_TRUE(Active(gameCamera));
    EXPECT_FALSE(Active(menuCamera));
    EXPECT_EQ(Count("StartGame"), 1);
    EXPECT_EQ(Count("TryActivate"), 1);

    reward->AddReward(35);
    resultChannel.CallCompleted();
    ASSERT_EQ(Top(), GameStateName::Victory);
    EXPECT_EQ(Count("Deactivate"), 1);
    EXPECT_FALSE(Shown(gameplayPanel) || Shown(sharedGameplay));
    // A loss reported during the victory delay is ignored.
    resultChannel.CallLost();
    EXPECT_EQ(Top(), GameStateName::Victory);

    // The win takes effect about 1 s after the report: at 0.9 s the level is still 1, at 1.1 s it
    // is 2.
    StepSeconds(0.9);
    EXPECT_EQ(levelsManager->Level(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(levelsManager->Level(), 2);
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(coins->Value(), 35);
    EXPECT_TRUE(Shown(victoryPanel));
    // Names the level just won, although the manager has already moved on to level 2.
    EXPECT_EQ(victoryPanel->levelText->text, "LEVEL 1");
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+35");
    EXPECT_FALSE(victoryPanel->nextLevelButton->Object().ActiveSelf());
    // The button waits for the 0.5 s appear clip; 0.6 s takes the test safely past its end.
    StepSeconds(AppearLength + 0.1);
    EXPECT_TRUE(victoryPanel->nextLevelButton->Object().ActiveSelf());

    victory->StartTransitionToMenu();
    EXPECT_TRUE(transition->Object().ActiveSelf());
    // The state changes in the middle of the 1 s fade: at 0.45 s victory is still on top, at 0.55
    // s the menu is.
    StepSeconds(TransitionLength * 0.5 - 0.05);
    EXPECT_EQ(Top(), GameStateName::Victory);
    StepSeconds(0.1);
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(Count("LoadLevel"), 2);
    EXPECT_FALSE(Shown(victoryPanel));
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_EQ(reward->TotalLevelReward(), 0);
    EXPECT_TRUE(transition->Object().ActiveSelf());  // still covering the rebuilt level
    // Brings the fade to 1.05 s, just past its end, so the cover must be gone.
    StepSeconds(TransitionLength * 0.5);
    EXPECT_FALSE(transition->Object().ActiveSelf());
    EXPECT_EQ(FinishResults(), (std::vector<std::string>{"Win"}));
}

TEST_F(GameFlowTest, DefeatDropsTheCoinsAndRestartsTheSameLevel) {
    BuildScene();
    Step();
    manager->TryStartGame();
    reward->AddReward(20);
    resultChannel.CallLost();
    ASSERT_EQ(Top(), GameStateName::GameOver);
    EXPECT_EQ(reward->TotalLevelReward(), 0);
    EXPECT_EQ(Count("HideGun"), 1);
    resultChannel.CallCompleted();  // a win during the defeat sequence is ignored
    EXPECT_EQ(Top(), GameStateName::GameOver);
    // One frame is enough here, while the win panel needs its delay first.
    Step();
    EXPECT_TRUE(Shown(gameOverPanel));
    EXPECT_EQ(gameOverPanel->levelText->text, "LEVEL 1");
    StepSeconds(AppearLength + 0.1);
    EXPECT_TRUE(gameOverPanel->restartButton->Object().ActiveSelf());

    gameOver->StartTransitionToMenu();
    Step();
    gameOver->StartTransitionToMenu();  // taps again before the screen goes dark: one restart still
    StepSeconds(TransitionLength);
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_FALSE(Shown(gameOverPanel));
    EXPECT_EQ(levelsManager->Level(), 1);
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(coins->Value(), 0);
    // One load for the first menu and one for the restart; a second restart from the repeated tap
    // would make it three.
    EXPECT_EQ(Count("LoadLevel"), 2);
    EXPECT_EQ(FinishResults(), (std::vector<std::string>{"Lose"}));
}

TEST_F(GameFlowTest, TheSequenceWaitsWhileAnInterstitialIsUp) {
    BuildScene();
    ads->available = true;
    Step();
    manager->TryStartGame();
    resultChannel.CallCompleted();
    // Past the 1.1 s at which the panel shows without an advert, so only the open interstitial can
    // be holding it back.
    StepSeconds(1.5);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_FALSE(Shown(victoryPanel));
    ads->active = false;
    Step(2);
    EXPECT_TRUE(Shown(victoryPanel));
}

// When the player skips the last shot's replay (never, at the win, or later) and when the level advances.
struct ReplaySkip {
    // Seconds from the win to the skip: negative for no skip, 0 for a replay already skipped when
    // the win is reported.
    double skipAfter;
    // Seconds from the win, not from the skip. The test looks 0.1 s before and 0.1 s after this
    // moment.
    double advancesAfter;
};

class LastShotWinTest : public GameFlowTest, public testing::WithParamInterface<ReplaySkip> {};

TEST_P(LastShotWinTest, WaitsForTheReplayUnlessThePlayerSkipsIt) {
    const ReplaySkip c = GetParam();
    BuildScene();
    Step();
    manager->TryStartGame();
    actors->lastShot = true;
    // Set before the win is reported, so the victory state can see the skip from its first moment.
    actors->lastShotSkipped = c.skipAfter == 0.0;
    resultChannel.CallCompleted();
    if (c.skipAfter > 0.0) {
        StepSeconds(c.skipAfter);
        actors->lastShotSkipped = true;
    }
    // Subtracts the time already stepped. With a skip at 2 s and an advance at 2 s + AfterSkip,
    // AfterSkip - 0.1 s remains. The max turns the -1 of "no skip" into 0, so nothing is taken
    // off.
    StepSeconds(c.advancesAfter - std::max(c.skipAfter, 0.0) - 0.1);
    EXPECT_EQ(levelsManager->Level(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(levelsManager->Level(), 2);
}

constexpr double Replay = game::VictoryState::LastShotShowDelay;
constexpr double AfterSkip = game::VictoryState::SkippedReplayShowDelay;
// The last case shows that a skip as late as 3.2 s changes nothing: the level still advances at
// Replay, not later.
INSTANTIATE_TEST_SUITE_P(Skips, LastShotWinTest,
                         testing::Values(ReplaySkip{-1.0, Replay}, ReplaySkip{0.0, AfterSkip},
                                         ReplaySkip{2.0, 2.0 + AfterSkip}, ReplaySkip{3.2, Replay}));

TEST_F(GameFlowTest, LeavingTheSceneReportsALeaveOnlyDuringPlay) {
    BuildScene();
    Step();
    // Deactivating the manager's object stands for leaving the scene. In the menu no level is
    // being played, so no finish may be reported.
    manager->Object().SetActive(false);
    EXPECT_TRUE(FinishResults().empty());
    manager->Object().SetActive(true);
    manager->TryStartGame();
    manager->Object().SetActive(false);
    EXPECT_EQ(FinishResults(), (std::vector<std::string>{"Leave"}));
}

TEST_F(GameFlowTest, InstallersBindEveryServiceAndTheContainerInitialisesThem) {
    BuildScene();
    ASSERT_NE(world.Find<game::DataSaver>(), nullptr);
    // The container must hand out the very instance the fixture put in the world, not a second one
    // with its own data.
    EXPECT_EQ(container.TryResolve<game::DataSaver>(), world.Find<game::DataSaver>());
    EXPECT_EQ(container.TryResolve<game::GameStatesManager>(), manager);
    EXPECT_EQ(container.TryResolve<game::CamerasHolder>(), camerasHolder);
    EXPECT_EQ(container.TryResolve<game::TransitionPanel>(), transition);
    EXPECT_EQ(container.TryResolve<game::ILevelsManager>(), levelsManager);
    EXPECT_EQ(container.TryResolve<game::IGameResult>(), gameResult);
    EXPECT_EQ(container.TryResolve<game::IShootController>(), actors);
    EXPECT_EQ(container.TryResolve<game::ILevelsLoader>(), actors);
    const game::PanelsList* panels = container.TryResolve<game::PanelsList>();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->size(), 6u);
    // Initialised before the first state: the states are registered, the panels keyed, the cameras off.
    EXPECT_NE(manager->FindState(GameStateName::Victory), nullptr);
    EXPECT_EQ(container.TryResolve<game::PanelsHolder>()->GetPanel(PanelName::Victory), victoryPanel);
    EXPECT_FALSE(Active(gameCamera));
    EXPECT_EQ(manager->StackSize(), 1u);  // the initial state is pushed at the start
}

}  // namespace

// A scene without a lobby never strands the player there: the next-level button goes straight to the
// menu, and a control that leads to the lobby anyway comes back to the menu on the next frame.
TEST_F(GameFlowTest, WithoutALobbyEveryWayInLeadsBackToTheMenu) {
    BuildScene();
    // Asks for the route through the lobby, so the last part proves that the missing lobby
    // overrides this setting.
    victory->nextLevelThroughLobby = true;
    Step();
    manager->ToLobby();
    EXPECT_EQ(Top(), GameStateName::Lobby);
    EXPECT_EQ(Count("Unload"), 0) << "the level stays while there is nothing to show instead";
    Step(2);
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_TRUE(Shown(menuPanel));

    manager->TryStartGame();
    resultChannel.CallCompleted();
    // Covers the win delay with its margin (1.1 s), the appear clip (0.5 s) and 0.1 s to spare, so
    // the result panel has finished appearing.
    StepSeconds(1.1 + AppearLength + 0.1);
    victory->StartTransitionToMenu();
    // Just past the middle of the fade, where the state changes; the menu must be on top at once,
    // with no lobby in between.
    StepSeconds(TransitionLength * 0.5 + 0.05);
    EXPECT_EQ(Top(), GameStateName::Menu);
}

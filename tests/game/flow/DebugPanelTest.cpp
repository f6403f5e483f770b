/*
 * Checks the debug panel's level stepping, its level display and its kill-all command against a
 * flow built by the shared dev-panel fixture. The constructor adds the panel before the build and
 * opens it last, so a test body starts with the panel open. The tests call the panel directly,
 * then read the outcome from the levels manager, the top state and the recorded calls.
 */
#include <gtest/gtest.h>

#include "game/flow/DebugPanel.h"
#include "game/ui/DevPanelFixture.h"

namespace {

using game::GameStateName;

class DebugPanelTest : public devpanel_test::DevPanelFixture {
protected:
    DebugPanelTest() {
        debugPanel = AddPanel<game::DebugPanel>();
        Build();
        Open();
    }

    game::DebugPanel* debugPanel = nullptr;
};

TEST_F(DebugPanelTest, ShowsThePlayersLevelEveryFrame) {
    EXPECT_EQ(debugPanel->LevelNumberText(), "1");
    levelsManager->SetLevel(17);
    Step();
    EXPECT_EQ(debugPanel->LevelNumberText(), "17");
}

TEST_F(DebugPanelTest, LevelStepsWrapAreNotStoredAndRebuildInTheMenu) {
    levelsManager->SetLevel(40);
    // Taken after SetLevel, so the later check counts only the reload caused by the step.
    const int builds = Count("LoadLevel");

    debugPanel->NextLevel();
    EXPECT_EQ(levelsManager->Level(), 1);
    EXPECT_EQ(Selected(), "S0L0");
    EXPECT_EQ(debugPanel->LevelNumberText(), "1") << "shown at once, not a frame later";
    EXPECT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(Count("LoadLevel"), builds + 1) << "the menu on top was entered again";

    // Stepping back from 1 wraps to 40; the second step gives a plain 39.
    debugPanel->PreviousLevel();
    EXPECT_EQ(levelsManager->Level(), 40);
    debugPanel->PreviousLevel();
    EXPECT_EQ(levelsManager->Level(), 39);
    EXPECT_EQ(StoredLevel(), "40") << "debug steps are not stored";
}

TEST_F(DebugPanelTest, LevelStepDuringPlayReturnsToTheMenu) {
    manager->TryStartGame();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    debugPanel->PreviousLevel();
    EXPECT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(levelsManager->Level(), 40);
}

TEST_F(DebugPanelTest, KillsEnemiesOnlyDuringPlay) {
    struct Case {
        GameStateName state;
        bool kills;
    };
    for (const Case& c : {Case{GameStateName::Menu, false}, Case{GameStateName::Gameplay, true},
                          Case{GameStateName::Victory, false}, Case{GameStateName::GameOver, false},
                          Case{GameStateName::Lobby, false}}) {
        // The cases share one flow and one call log, so the count is read afresh in each pass.
        manager->SwitchState(c.state);
        ASSERT_EQ(Top(), c.state);
        const int before = Count("KillAll");
        EXPECT_EQ(debugPanel->CanKillAllEnemies(), c.kills) << static_cast<int>(c.state);
        // Called even when CanKillAllEnemies says no, to test the method's own guard too.
        debugPanel->KillAllEnemies();
        EXPECT_EQ(Count("KillAll"), before + (c.kills ? 1 : 0)) << static_cast<int>(c.state);
    }
}

}  // namespace

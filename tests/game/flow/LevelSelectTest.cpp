/*
 * Exercises the level picker of the dev panel against the built game flow. The fixture's
 * constructor adds the panel and then builds the scene; the tests open the panel and drive it with
 * steps, typed text or Load. The picker holds a choice of its own, apart from the level in the
 * levels manager. Browsing changes that choice alone, and Load carries it over to the manager, the
 * store and the menu.
 */
#include <gtest/gtest.h>

#include "game/flow/LevelSelect.h"
#include "game/ui/DevPanelFixture.h"

namespace {

using game::GameStateName;

class LevelSelectTest : public devpanel_test::DevPanelFixture {
protected:
    LevelSelectTest() {
        levelSelect = AddPanel<game::LevelSelect>();
        Build();
    }

    game::LevelSelect* levelSelect = nullptr;
};

TEST_F(LevelSelectTest, OpeningStartsFromThePlayersLevelEveryTime) {
    levelsManager->SetLevel(12);
    Open();
    EXPECT_EQ(levelSelect->LevelNumber(), "12 / 40");
    // Names count in tens from a zero-based index: level 12 is index 11, hence S1L1, and level 30
    // is index 29, hence S2L9.
    EXPECT_EQ(levelSelect->LevelName(), "S1L1");
    EXPECT_EQ(levelSelect->LevelNumberInput(), "12");

    levelSelect->LevelNumberChanged("30");
    EXPECT_EQ(levelSelect->LevelName(), "S2L9");
    EXPECT_EQ(Selected(), "S1L1") << "browsing does not change the level the menu builds";
    Close();
    Open();
    EXPECT_EQ(levelSelect->ChosenLevel(), 12) << "a choice that was not loaded is forgotten";
}

TEST_F(LevelSelectTest, StepsWrapAroundTheCatalogue) {
    levelsManager->SetLevel(40);
    Open();
    levelSelect->Next();
    EXPECT_EQ(levelSelect->LevelNumber(), "1 / 40");
    EXPECT_EQ(levelSelect->LevelName(), "S0L0");
    levelSelect->Previous();
    EXPECT_EQ(levelSelect->ChosenLevel(), 40);
    levelSelect->Previous();
    EXPECT_EQ(levelSelect->ChosenLevel(), 39);
    EXPECT_EQ(levelsManager->Level(), 40) << "steps only browse";
}

TEST_F(LevelSelectTest, TypedTextIsClampedOrIgnored) {
    levelsManager->SetLevel(7);
    Open();
    struct Typed {
        const char* text;
        int chosen;
    };
    // The rows share one open panel, so their order matters: ignored text keeps the choice of the
    // row before. "seven" stays at the 40 that "999" was clamped to, and "2.5" stays at 1 instead
    // of being cut to 2.
    for (const Typed& typed : {Typed{"999", 40}, Typed{"seven", 40}, Typed{"3", 3}, Typed{"", 3},
                               Typed{"0", 1}, Typed{"2.5", 1}}) {
        levelSelect->LevelNumberChanged(typed.text);
        EXPECT_EQ(levelSelect->ChosenLevel(), typed.chosen) << '"' << typed.text << '"';
        EXPECT_EQ(levelSelect->LevelNumberInput(), std::to_string(typed.chosen)) << '"' << typed.text << '"';
    }
}

TEST_F(LevelSelectTest, LoadStoresTheLevelRebuildsAndGoesToTheMenu) {
    Open();
    manager->TryStartGame();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    // Taken after play has started, so builds made on the way into play are not counted as Load's.
    const int builds = Count("LoadLevel");

    levelSelect->LevelNumberChanged("23");
    levelSelect->Load();
    EXPECT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(levelsManager->Level(), 23);
    EXPECT_EQ(StoredLevel(), "23");
    EXPECT_EQ(Selected(), "S2L2");
    // The select builds the level and the menu, entered again, builds it once more.
    EXPECT_EQ(Count("LoadLevel"), builds + 2);
    EXPECT_EQ(Count("Deactivate"), 1) << "play was left through the gameplay state's exit";
}

TEST_F(LevelSelectTest, LoadFromTheMenuReentersIt) {
    Open();
    ASSERT_EQ(Top(), GameStateName::Menu);
    // The state is Menu both before and after Load, so a growing reset count is what shows the
    // second entry.
    const int resets = Count("Reset");
    levelSelect->Next();
    levelSelect->Load();
    EXPECT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(levelsManager->Level(), 2);
    EXPECT_GT(Count("Reset"), resets) << "the menu ran its entry again";
}

}  // namespace

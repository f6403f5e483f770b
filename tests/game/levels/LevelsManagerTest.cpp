/*
 * Checks how a stored, ever-growing level counter is turned into a catalogue level under each end
 * mode, and what survives a restart. Tests build a catalogue, optionally write to the store, call
 * Start and then step the manager with NextLevel. Start replaces the manager but keeps the store,
 * so whatever the new manager knows about progress was read back from there. The counter counts
 * from 1 and does not wrap in normal play, while set and level indices count from 0. Past the
 * catalogue, the loop and random modes derive the selection from the counter, and the two
 * no-repeat modes also keep a record of what is left to draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelsFixture.h"
#include "game/levels/IndicesList.h"
#include "game/levels/RandomSetsData.h"

namespace {

using game::LevelsEndSelection;
using levels_test::LevelsFixture;

// The catalogue of the examples: three locations of 5, 4 and 6 levels.
const std::vector<int> FifteenLevels = {5, 4, 6};

// Adds nothing to the fixture; it gives the plain tests a suite name apart from the parameterised
// suites below.
class LevelsManagerTest : public LevelsFixture {};

TEST_F(LevelsManagerTest, FirstPassPlaysTheCatalogueInOrderAndStoresTheCounter) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::Loop);
    game::LevelsManager& levels = Start();
    EXPECT_EQ(levels.Level(), 1);
    EXPECT_EQ(levels.LevelNumber(), 1);
    EXPECT_EQ(levels.SetIndex(), 0);
    EXPECT_EQ(levels.TotalLevels(), 15);
    EXPECT_TRUE(levels.IsNewLevel());
    EXPECT_EQ(Selected(), "S0L0");
    EXPECT_FALSE(store->HasKey("LevelKey")) << "a fresh start stores nothing";

    // Reset leaves the counter alone: the five wins after it lead from 1 to 6, which is the first
    // level of the second location because the first holds levels 1 to 5.
    levels.Reset();
    for (int win = 0; win < 5; ++win) {
        levels.NextLevel();
    }
    EXPECT_TRUE(levels.IsNewLevel());
    EXPECT_EQ(levels.Level(), 6);
    EXPECT_EQ(levels.SetIndex(), 1);
    EXPECT_EQ(levels.LevelIndex(), 0);
    EXPECT_EQ(levels.LevelNumber(), 6);
    EXPECT_EQ(Selected(), "S1L0");
    EXPECT_EQ(levels.CurrentSet(), sets[1].get());
    EXPECT_EQ(levels.NextSet(), sets[2].get());
    EXPECT_EQ(store->GetString("LevelKey"), "6");

    // The counter, not the selection, is what survives.
    Start();
    // The restart destroyed the manager that the local reference named, so from here on the checks
    // go through the fixture's pointer.
    EXPECT_EQ(Selected(), "S1L0");
    EXPECT_EQ(manager->LevelNumber(), 6);
}

// One stored counter and what it must map to. For catalogue size 15 the number is (level - 1) % 15
// + 1 and the loop count is (level - 1) / 15, so 31 gives number 1 and 2 loops.
struct LoopCase {
    int level;
    std::string selected;
    int levelNumber;
    int loops;
};

class LevelsLoopTest : public LevelsFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LevelsLoopTest, LoopModeWrapsTheCounterOntoTheCatalogue) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::Loop);
    // Written before Start because the manager takes its counter from the store as it starts. This
    // reaches any level without playing up to it.
    saver().SaveProperty("LevelKey", GetParam().level);
    game::LevelsManager& levels = Start();
    EXPECT_EQ(levels.Level(), GetParam().level) << "the counter never wraps";
    EXPECT_EQ(Selected(), GetParam().selected);
    EXPECT_EQ(levels.LevelNumber(), GetParam().levelNumber);
    EXPECT_EQ(levels.LevelsLoopCalculated(), GetParam().loops);
    EXPECT_FALSE(levels.IsRandomLevel());
}

// The cases sit on the edges. 15 and 30 are the last level of a pass, where the loop count must
// not rise yet; 16 and 31 open the next pass; 20 and 21 lie on either side of the border between
// the first two locations.
INSTANTIATE_TEST_SUITE_P(Levels, LevelsLoopTest,
                         ::testing::Values(LoopCase{15, "S2L5", 15, 0}, LoopCase{16, "S0L0", 1, 1},
                                           LoopCase{20, "S0L4", 5, 1}, LoopCase{21, "S1L0", 6, 1},
                                           LoopCase{30, "S2L5", 15, 1}, LoopCase{31, "S0L0", 1, 2}));

struct ModeCase {
    LevelsEndSelection mode;
    // Whether restarting past the catalogue keeps the level that was selected before.
    bool sameAfterRestart;
};

// Runs the same checks in the four end modes, so they may rely only on what holds for all of them,
// apart from the restart flag.
class LevelsModeTest : public LevelsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LevelsModeTest, PastTheCatalogueEverySelectionIsACatalogueLevel) {
    MakeCatalogue(FifteenLevels, GetParam().mode);
    game::LevelsManager& levels = Start();
    // Sixty wins lead from 1 to 61. Levels 2 to 15 are the first pass and 16 to 61 lie past the
    // catalogue, which is 46 selections and so more than three full cycles of 15.
    for (int win = 0; win < 60; ++win) {
        levels.NextLevel();
        ASSERT_NE(levels.Info(), nullptr) << "level " << levels.Level();
        ASSERT_GE(levels.LevelNumber(), 1);
        ASSERT_LE(levels.LevelNumber(), 15);
        // Position, number and template agree.
        ASSERT_EQ(levels.GetInfo(levels.LevelNumber()), levels.Info()) << "level " << levels.Level();
        // The selection is reached in three ways: directly, by its number and by its position in
        // the current set. They must agree after each step, or the label shown and the level
        // played could drift apart.
        ASSERT_EQ(levels.Info(), levels.CurrentSet()->Level(levels.LevelIndex()));
    }
    EXPECT_EQ(levels.Level(), 61);
    EXPECT_EQ(store->GetString("LevelKey"), "61");
    // Level 61 is past the 15 levels, so each mode but Loop reports a random level here.
    EXPECT_EQ(levels.IsRandomLevel(), GetParam().mode != LevelsEndSelection::Loop);
}

TEST_P(LevelsModeTest, RestartingPastTheCatalogue) {
    MakeCatalogue(FifteenLevels, GetParam().mode);
    Start();
    // Eighteen wins reach level 19, the fourth selection past the catalogue. In the no-repeat mode
    // four of the 15 entries are used up by then, so 11 remain.
    for (int win = 0; win < 18; ++win) {
        manager->NextLevel();
    }
    const std::string before = Selected();
    const int numberBefore = manager->LevelNumber();
    // Not every mode has such a list at this point, so -1 stands for its absence. The value is
    // used only in the no-repeat branch, where the list exists.
    const int availableBefore = manager->AvailableLevels() ? manager->AvailableLevels()->Count() : -1;

    Start();
    EXPECT_EQ(manager->Level(), 19);
    ASSERT_NE(manager->Info(), nullptr);
    if (GetParam().sameAfterRestart) {
        EXPECT_EQ(Selected(), before);
        EXPECT_EQ(manager->LevelNumber(), numberBefore);
    } else {
        // The no-repeat cycle draws again and uses up another entry.
        EXPECT_NE(Selected(), before);
        EXPECT_EQ(manager->AvailableLevels()->Count(), availableBefore - 1);
        EXPECT_EQ(saver().Get<game::IndicesList>("LevelsLoopKey")->_indices,
                  manager->AvailableLevels()->_indices);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndModes, LevelsModeTest,
    ::testing::Values(ModeCase{LevelsEndSelection::Loop, true},
                      ModeCase{LevelsEndSelection::RandomLevel, true},
                      ModeCase{LevelsEndSelection::RandomNotRepeatLevel, false},
                      ModeCase{LevelsEndSelection::RandomLocation, true}),
    [](const auto& p) {
        // The mode's value is used as an index into the enum's name table, so the table has to be
        // in the order of the enum values. The names become part of the test names, which must be
        // unique.
        return std::string(
            engine::EnumNames<LevelsEndSelection>::values[static_cast<int>(p.param.mode)].second);
    });

TEST_F(LevelsManagerTest, RandomLevelDependsOnlyOnTheCounter) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::RandomLevel);
    std::vector<std::string> firstRun;
    for (int level = 16; level < 46; ++level) {
        // Each level is entered by storing it and restarting, not by playing on from the one
        // before, so the selection cannot depend on the path taken to it.
        saver().SaveProperty("LevelKey", level);
        Start();
        firstRun.push_back(Selected());
    }
    // The world's random generator is not involved: disturbing it changes nothing.
    world.GetRandom().Seed(12345);
    std::set<std::string> distinct;
    for (int level = 16; level < 46; ++level) {
        saver().SaveProperty("LevelKey", level);
        Start();
        EXPECT_EQ(Selected(), firstRun[static_cast<std::size_t>(level - 16)]) << "level " << level;
        distinct.insert(Selected());
    }
    // Levels 16 to 45 are 30 counters, but they share seeds in pairs, so at most 15 different
    // levels can come out. Five is a low bound that only rules out a draw stuck on a few levels.
    EXPECT_GE(distinct.size(), 5u) << "the draw must spread over the catalogue";
    // Level and Level + TotalLevels share the seed.
    EXPECT_EQ(firstRun[0], firstRun[15]);
}

TEST_F(LevelsManagerTest, RandomNotRepeatPlaysEveryLevelOncePerCycle) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::RandomNotRepeatLevel);
    Start();
    // Fourteen wins from level 1 end on level 15, the last one inside the catalogue, so the next
    // win makes the first draw.
    for (int win = 0; win < 14; ++win) {
        manager->NextLevel();
    }
    EXPECT_FALSE(manager->AvailableLevels().has_value()) << "nothing is kept while inside the catalogue";
    EXPECT_FALSE(store->HasKey("LevelsLoopKey"));

    for (int cycle = 0; cycle < 2; ++cycle) {
        // A multiset keeps duplicates, so a level drawn twice makes the comparison below fail even
        // if the others were all played.
        std::multiset<int> played;
        for (int i = 0; i < 15; ++i) {
            manager->NextLevel();
            played.insert(manager->LevelNumber());
            if (cycle == 0 && i == 0) {
                // The first selection past the catalogue made the full list, then used one entry.
                EXPECT_EQ(manager->AvailableLevels()->Count(), 14);
                EXPECT_EQ(saver().Get<game::IndicesList>("LevelsLoopKey")->Count(), 14);
            }
        }
        std::multiset<int> everyLevel;
        for (int n = 1; n <= 15; ++n) {
            everyLevel.insert(n);
        }
        EXPECT_EQ(played, everyLevel) << "cycle " << cycle;
        // The list is refilled by the draw that empties it, not by the next one. After 15 draws it
        // therefore reads 15 rather than 0, in memory and in the store alike.
        EXPECT_EQ(manager->AvailableLevels()->Count(), 15) << "the list is full again";
        EXPECT_EQ(saver().Get<game::IndicesList>("LevelsLoopKey")->Count(), 15);
    }
}

// Locations as (set, level) runs: the set of each selection past the catalogue, in order.
std::vector<std::pair<int, int>> PlayPastTheCatalogue(game::LevelsManager& levels, int wins) {
    std::vector<std::pair<int, int>> played;
    for (int win = 0; win < wins; ++win) {
        levels.NextLevel();
        // Wins that stay inside the catalogue are played but not recorded. Starting from level 1,
        // the first TotalLevels() - 1 wins add nothing, so callers add that number to the
        // selections they want.
        if (levels.Level() > levels.TotalLevels()) {
            played.emplace_back(levels.SetIndex(), levels.LevelIndex());
        }
    }
    return played;
}

TEST_F(LevelsManagerTest, RandomLocationPlaysWholeDrawableLocationsWithoutRepeatsInACycle) {
    const std::vector<int> counts = {2, 3, 2, 3, 1, 2};
    // Six locations with 13 levels in total. Skipping the first two leaves sets 2 to 5 for
    // drawing, with 2, 3, 1 and 2 levels, or 8 per cycle; the skipped sets are still played in the
    // first pass.
    MakeCatalogue(counts, LevelsEndSelection::RandomLocation, /*skipSets=*/2);
    world.GetRandom().Seed(7);
    Start();
    const int drawableLevels = 3 + 2 + 1 + 2;
    // Twelve wins reach level 13, the end of the first pass, and the other 24 are three cycles of
    // 8.
    const auto played = PlayPastTheCatalogue(*manager, 12 + 3 * drawableLevels);
    ASSERT_EQ(played.size(), static_cast<std::size_t>(3 * drawableLevels));

    std::vector<int> locations;
    // The index has no step of its own: the inner loop moves it over one whole location at a time,
    // so each turn of the outer loop starts at a location's first level.
    for (std::size_t i = 0; i < played.size();) {
        const int set = played[i].first;
        ASSERT_GE(set, 2) << "skipped sets are never drawn";
        for (int level = 0; level < counts[static_cast<std::size_t>(set)]; ++level, ++i) {
            ASSERT_LT(i, played.size());
            ASSERT_EQ(played[i], std::make_pair(set, level)) << "a location is played whole, in order";
        }
        locations.push_back(set);
    }
    ASSERT_EQ(locations.size(), 12u);
    for (std::size_t cycle = 0; cycle < 3; ++cycle) {
        // Each cycle draws four locations. A set built from four entries equals the four drawable
        // ones only if none was repeated, so this also proves that none was left out.
        std::set<int> drawn(locations.begin() + static_cast<long>(cycle * 4),
                            locations.begin() + static_cast<long>(cycle * 4 + 4));
        EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5})) << "cycle " << cycle;
    }
    const auto stored = saver().Get<game::RandomSetsData>("RandomSetDataKey");
    // An assertion that stops the test, as the optional is dereferenced in the lines after it.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->CurrentSetIndex, manager->RandomSetData()->CurrentSetIndex);
    EXPECT_EQ(stored->CurrentLevelIndex, manager->RandomSetData()->CurrentLevelIndex);
    EXPECT_EQ(stored->AvailableSets._indices, manager->RandomSetData()->AvailableSets._indices);
}

TEST_F(LevelsManagerTest, RandomLocationIsReproducibleFromTheWorldSeed) {
    MakeCatalogue({2, 3, 2, 3, 1, 2}, LevelsEndSelection::RandomLocation, 1);
    const auto run = [this](std::uint64_t seed) {
        // Clears the counter and the cycle records, so each run starts from level 1. The seed is
        // set before Start, ahead of any draw the manager may make.
        store->DeleteAll();
        world.GetRandom().Seed(seed);
        Start();
        return PlayPastTheCatalogue(*manager, 60);
    };
    const auto first = run(99);
    EXPECT_EQ(run(99), first);
    bool anotherSeedDiffers = false;
    // Another seed may by chance give the same order, so up to five are tried and one that differs
    // is enough.
    for (std::uint64_t seed = 1; seed < 6 && !anotherSeedDiffers; ++seed) {
        anotherSeedDiffers = run(seed) != first;
    }
    EXPECT_TRUE(anotherSeedDiffers) << "the order comes from the world's generator";
}

TEST_F(LevelsManagerTest, RandomLocationWithEverySetSkippedPlaysSetZero) {
    // The number of skipped sets equals the number of sets, so nothing is left to draw from and
    // set 0 is the fallback.
    MakeCatalogue({2, 3}, LevelsEndSelection::RandomLocation, /*skipSets=*/2);
    Start();
    // The catalogue has 5 levels, so 4 wins reach its end and 8 selections follow. Set 0 has two
    // levels, which makes the level index alternate between 0 and 1.
    const auto played = PlayPastTheCatalogue(*manager, 4 + 8);
    ASSERT_EQ(played.size(), 8u);
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i], std::make_pair(0, static_cast<int>(i % 2)));
    }
}

TEST_F(LevelsManagerTest, DebugStepsWrapAndAreNotStored) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::Loop);
    Start();
    // Stepping back from 1 lands on 15, and the next step forward returns to 1. The debug steps
    // stay within the catalogue, unlike NextLevel, which counts past it.
    manager->PreviousDebugLevel();
    EXPECT_EQ(manager->Level(), 15);
    EXPECT_EQ(Selected(), "S2L5");
    manager->Reset();
    manager->NextDebugLevel();
    EXPECT_EQ(manager->Level(), 1);
    EXPECT_TRUE(manager->IsNewLevel());
    EXPECT_EQ(Selected(), "S0L0");
    manager->NextDebugLevel();
    EXPECT_EQ(Selected(), "S0L1");
    EXPECT_FALSE(store->HasKey("LevelKey"));
}

TEST_F(LevelsManagerTest, SetLevelResetLevelAndGetInfo) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::Loop);
    Start();
    // Number 9 lies 4 levels past the 5 of the first set, so it is the fourth level of the second
    // one, index 3. Unlike a debug step, this is stored.
    manager->SetLevel(9);
    EXPECT_EQ(Selected(), "S1L3");
    EXPECT_EQ(store->GetString("LevelKey"), "9");

    // Looking up another level leaves the selection alone.
    EXPECT_EQ(manager->GetInfo(15)->Object().Name(), "S2L5");
    // Valid numbers run from 1 to 15. Those just outside give null and are not wrapped as the
    // counter is.
    EXPECT_EQ(manager->GetInfo(0), nullptr);
    EXPECT_EQ(manager->GetInfo(16), nullptr);
    EXPECT_EQ(Selected(), "S1L3");

    manager->SetLevel(0);
    EXPECT_EQ(manager->Level(), 1) << "the counter is 1-based";
    EXPECT_EQ(Selected(), "S0L0");

    // Starts away from level 1, so the reset has something to undo in the counter, the position
    // and the store.
    manager->SetLevel(12);
    manager->ResetLevel();
    EXPECT_EQ(manager->Level(), 1);
    EXPECT_EQ(manager->LevelNumber(), 1);
    EXPECT_EQ(manager->SetIndex(), 0);
    EXPECT_EQ(Selected(), "S0L0");
    EXPECT_EQ(store->GetString("LevelKey"), "1");
}

TEST_F(LevelsManagerTest, TotalGamesPlayedSurvivesARestart) {
    MakeCatalogue(FifteenLevels, LevelsEndSelection::Loop);
    Start();
    EXPECT_EQ(manager->TotalGamesPlayed(), 0);
    for (int i = 0; i < 3; ++i) {
        manager->IncrementTotalGamesPlayed();
    }
    EXPECT_EQ(store->GetString("TotalGamesCountKey"), "3");
    // The new manager has counted nothing itself, so the 3 can come only from the store.
    Start();
    EXPECT_EQ(manager->TotalGamesPlayed(), 3);
}

TEST_F(LevelsManagerTest, CycleRecordsAreStoredInTheirJsonShapes) {
    MakeCatalogue({1, 1, 1}, LevelsEndSelection::RandomLocation, 1);
    // Three levels in all, so a stored 4 is the first level past the catalogue and the records are
    // created by Start itself, without a win.
    saver().SaveProperty("LevelKey", 4);
    Start();
    // Created at start-up past the catalogue: the no-repeat list full, the location drawn.
    EXPECT_EQ(store->GetString("LevelsLoopKey"), R"({"_indices":[0,1,2]})");
    // With set 0 skipped, only sets 1 and 2 can be drawn. The drawn one is taken from the manager,
    // and the other must be the single entry left in the list, so the test holds for either draw.
    const std::string expected = "{\"CurrentSetIndex\":" + std::to_string(manager->SetIndex()) +
                                 ",\"CurrentLevelIndex\":0,\"AvailableSets\":{\"_indices\":[" +
                                 std::to_string(manager->SetIndex() == 1 ? 2 : 1) + "]}}";
    EXPECT_EQ(store->GetString("RandomSetDataKey"), expected);
}

// One bad stored text, the key it sits under and the level the manager must start on. That is 1
// for the cases about counters and 16 for those about cycle records, which come into play only
// past the 15 levels.
struct BadStoreCase {
    const char* name;
    LevelsEndSelection mode;
    const char* key;
    const char* text;
    int expectedLevel;
};

class LevelsBadStoreTest : public LevelsFixture, public ::testing::WithParamInterface<BadStoreCase> {};

TEST_P(LevelsBadStoreTest, UnreadableStoredValuesReadAsDefaults) {
    MakeCatalogue(FifteenLevels, GetParam().mode);
    // When the bad value is under another key, a valid counter is stored first. With 16 the
    // start-up is already past the catalogue and has to deal with the broken record.
    if (std::string(GetParam().key) != "LevelKey") {
        saver().SaveProperty("LevelKey", GetParam().expectedLevel);
    }
    // Written to the store directly, since the saver would produce a well-formed value.
    store->SetString(GetParam().key, GetParam().text);
    Start();
    EXPECT_EQ(manager->Level(), GetParam().expectedLevel);
    EXPECT_EQ(manager->TotalGamesPlayed(), 0);
    ASSERT_NE(manager->Info(), nullptr);
    EXPECT_EQ(manager->GetInfo(manager->LevelNumber()), manager->Info());
    // Play on: nothing left over from the bad value breaks a later selection.
    for (int win = 0; win < 20; ++win) {
        // From 16, twenty wins go beyond a full cycle of 15, so the no-repeat list is also
        // refilled once. From 1 they reach 21, past the end of the catalogue.
        manager->NextLevel();
        ASSERT_NE(manager->Info(), nullptr);
    }
}

// The texts fail in different ways: not parsable, parsable but of the wrong shape, empty,
// negative, or out of range. The catalogue has level indices 0 to 14 and set indices 0 to 2, so 40
// and 41, or 7, 8 and 9, are well-formed but name nothing.
INSTANTIATE_TEST_SUITE_P(
    LevelsStore, LevelsBadStoreTest,
    ::testing::Values(
        BadStoreCase{"LevelText", LevelsEndSelection::Loop, "LevelKey", "abc", 1},
        BadStoreCase{"LevelRecord", LevelsEndSelection::Loop, "LevelKey", R"({"_indices":[1]})", 1},
        BadStoreCase{"LevelBelowOne", LevelsEndSelection::Loop, "LevelKey", "-4", 1},
        BadStoreCase{"GamesText", LevelsEndSelection::Loop, "TotalGamesCountKey", "many", 1},
        BadStoreCase{"LoopNotJson", LevelsEndSelection::RandomNotRepeatLevel, "LevelsLoopKey", "[0,1", 16},
        BadStoreCase{"LoopEmpty", LevelsEndSelection::RandomNotRepeatLevel, "LevelsLoopKey",
                     R"({"_indices":[]})", 16},
        BadStoreCase{"LoopPastCatalogue", LevelsEndSelection::RandomNotRepeatLevel, "LevelsLoopKey",
                     R"({"_indices":[40,41]})", 16},
        BadStoreCase{"SetsNotJson", LevelsEndSelection::RandomLocation, "RandomSetDataKey", "zzz", 16},
        BadStoreCase{"SetsPastCatalogue", LevelsEndSelection::RandomLocation, "RandomSetDataKey",
                     R"({"CurrentSetIndex":9,"CurrentLevelIndex":0,"AvailableSets":{"_indices":[7,8]}})", 16},
        BadStoreCase{"SetsEmptyAvailable", LevelsEndSelection::RandomLocation, "RandomSetDataKey",
                     R"({"CurrentSetIndex":-1,"CurrentLevelIndex":0,"AvailableSets":{"_indices":[]}})", 16},
        BadStoreCase{"SetsNegativeLevel", LevelsEndSelection::RandomLocation, "RandomSetDataKey",
                     R"({"CurrentSetIndex":0,"CurrentLevelIndex":-3,"AvailableSets":{"_indices":[1]}})", 16},
        BadStoreCase{"SetsBelowNone", LevelsEndSelection::RandomLocation, "RandomSetDataKey",
                     R"({"CurrentSetIndex":-5,"CurrentLevelIndex":0,"AvailableSets":{"_indices":[1]}})", 16},
        BadStoreCase{"GamesNegative", LevelsEndSelection::Loop, "TotalGamesCountKey", "-7", 1}),
    [](const auto& p) { return std::string(p.param.name); });

// Counters stored at the int limit stay there rather than wrap to negative, and play goes on.
TEST_F(LevelsManagerTest, CountersAtTheIntLimitSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    MakeCatalogue(FifteenLevels, LevelsEndSelection::RandomLocation);
    // Both counters start at the limit, so the single step on each below is the one that would
    // overflow. Signed overflow is undefined in C++, so the limit must be tested before adding.
    saver().SaveProperty("LevelKey", Most);
    saver().SaveProperty("TotalGamesCountKey", Most);
    Start();
    manager->NextLevel();
    manager->IncrementTotalGamesPlayed();
    EXPECT_EQ(manager->Level(), Most);
    EXPECT_EQ(manager->TotalGamesPlayed(), Most);
    EXPECT_NE(manager->Info(), nullptr);
    EXPECT_EQ(store->GetString("LevelKey"), std::to_string(Most));
}

TEST_F(LevelsManagerTest, AnEmptyCatalogueSelectsNothing) {
    // The second catalogue is not without levels: its first set is empty and the second has three.
    // It must still select nothing.
    for (const std::vector<int>& counts : {std::vector<int>{}, std::vector<int>{0, 3}}) {
        MakeCatalogue(counts, LevelsEndSelection::RandomLocation);
        Start();
        EXPECT_EQ(manager->Info(), nullptr);
        manager->NextLevel();
        manager->NextDebugLevel();
        manager->PreviousDebugLevel();
        EXPECT_EQ(manager->Info(), nullptr);
        // The loop count relates the counter to the number of levels, which is zero here, so this
        // case must give 0 without dividing.
        if (counts.empty()) {
            EXPECT_EQ(manager->LevelsLoopCalculated(), 0);
        }
        game::LevelLabels labels;
        EXPECT_FALSE(manager->TryGetCurrentLevelLabels(labels));
        // Clears what the steps above may have stored, so the second catalogue also starts from an
        // empty store.
        store->DeleteAll();
    }
    // This replaces the settings that the last manager still points to. Without another Start that
    // manager must not be used, so only the settings are asked here.
    MakeCatalogue({}, LevelsEndSelection::Loop);
    EXPECT_FALSE(settings->Problems().empty());
}

}  // namespace

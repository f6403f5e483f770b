/*
 * Checks a list of integers used for drawing random positions, and the cycle data that fills such
 * a list from a range of set numbers. An empty source array becomes a list holding a single 0, and
 * the cycle data shows the same outcome for an empty range.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/levels/IndicesList.h"
#include "game/levels/RandomSetsData.h"

namespace {

using game::IndicesList;

TEST(IndicesListTest, ConstructionCopiesAndAnEmptyArrayGivesZero) {
    EXPECT_EQ(IndicesList({3, 1, 3})._indices, (std::vector<int>{3, 1, 3}));
    EXPECT_EQ(IndicesList(std::vector<int>{})._indices, (std::vector<int>{0}));
    EXPECT_EQ(IndicesList().Count(), 0) << "the reading constructor starts empty";
}

TEST(IndicesListTest, AddContainsRemoveAt) {
    IndicesList list({5, 6, 7});
    list.Add(9);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.Contains(9));
    EXPECT_FALSE(list.Contains(8));
    // Removal goes by position, not by value: position 1 holds 6, and the later items move down.
    list.RemoveAt(1);
    EXPECT_EQ(list._indices, (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(list[0], 5);
    EXPECT_EQ(list[2], 9);
    EXPECT_FALSE(list.Contains(6));
}

TEST(IndicesListTest, RandomIndexCoversEveryPositionAndNothingElse) {
    // The fixed seed makes the sequence repeatable. With 400 even draws over four positions, the
    // chance of missing one is negligible.
    engine::Random random(7);
    const IndicesList list({10, 20, 30, 40});
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int position = list.RandomIndex(random);
        ASSERT_GE(position, 0);
        ASSERT_LT(position, list.Count());
        seen.insert(position);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty list also answers 0, which is not a valid position in it, so a caller has to check
    // the count before indexing.
    EXPECT_EQ(IndicesList().RandomIndex(random), 0);
}

TEST(RandomSetsDataTest, ANewCycleHasEverySetInTheRangeAndNoneDrawn) {
    const game::RandomSetsData data(2, 5);
    // -1 marks that no set has been drawn yet, since 0 would be a real index.
    EXPECT_EQ(data.CurrentSetIndex, -1);
    EXPECT_EQ(data.CurrentLevelIndex, 0);
    // The upper bound is excluded: 2 to 5 gives 2, 3 and 4.
    EXPECT_EQ(data.AvailableSets._indices, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(game::RandomSetsData(3, 3).AvailableSets._indices, (std::vector<int>{0}));
}

}  // namespace

/*
 * Checks small helpers for vectors and floats: building integer ranges, picking random elements,
 * measuring a grid, filling a list with its indexes and taking a distance. The tests share no
 * state. Those that need randomness build their own generator from a fixed seed, so a run gives
 * the same picks each time.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/ArrayExtension.h"
#include "game/foundation/ListExtension.h"
#include "game/foundation/MathfExtension.h"

namespace {

using namespace game;

TEST(ArrayExtensionTest, CreateIntArrayFromRangeExcludesTheEnd) {
    EXPECT_EQ(ArrayExtension::CreateIntArrayFromRange(2, 5), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ArrayExtension::CreateIntArrayFromRange(-2, 1), (std::vector<int>{-2, -1, 0}));
    EXPECT_EQ(ArrayExtension::CreateIntArrayFromRange(0, 1), (std::vector<int>{0}));
    // An empty range and a backwards one both give an empty vector; a backwards range does not
    // count down.
    EXPECT_TRUE(ArrayExtension::CreateIntArrayFromRange(3, 3).empty());
    EXPECT_TRUE(ArrayExtension::CreateIntArrayFromRange(5, 2).empty());
}

TEST(ArrayExtensionTest, RandomPicksEveryElementAndNothingFromAnEmptyArray) {
    engine::Random random(17);
    std::vector<char> letters{'a', 'b', 'c'};
    std::set<char> seen;
    // With 300 draws from three letters, a fair pick has practically no chance of missing one.
    for (int i = 0; i < 300; ++i) {
        char* picked = ArrayExtension::Random(letters, random);
        ASSERT_NE(picked, nullptr);
        seen.insert(*picked);
    }
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
    std::vector<char> none;
    // An empty array gives null, so a caller whose array may be empty has to test the pointer
    // before reading it.
    EXPECT_EQ(ArrayExtension::Random(none, random), nullptr);
    const std::vector<int> one{42};
    EXPECT_EQ(*ArrayExtension::Random(one, random), 42);
}

TEST(ArrayExtensionTest, RandomRepeatsWithTheSameSeed) {
    const std::vector<int> values = ArrayExtension::CreateIntArrayFromRange(0, 100);
    // Each call starts a new generator, so the ten picks depend on the seed alone and not on
    // earlier draws.
    auto draw = [&](std::uint64_t seed) {
        engine::Random random(seed);
        std::vector<int> picks;
        for (int i = 0; i < 10; ++i) {
            picks.push_back(*ArrayExtension::Random(values, random));
        }
        return picks;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST(ArrayExtensionTest, GetSizeGivesRowsThenColumns) {
    const std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayExtension::GetSize(grid), (std::pair<std::size_t, std::size_t>{2, 3}));
    // Without rows there is no first row to measure, and the column count is 0 too.
    EXPECT_EQ(ArrayExtension::GetSize(std::vector<std::vector<int>>{}),
              (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(ListExtensionTest, FillByIndexesReplacesTheContents) {
    std::vector<int> list{9, 9, 9, 9, 9};
    // The list shrinks from five elements to three, so the old nines must be removed and not just
    // overwritten from the front.
    ListExtension::FillByIndexes(list, 3);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2}));
    ListExtension::FillByIndexes(list, 0);
    EXPECT_TRUE(list.empty());
}

TEST(MathfExtensionTest, DistanceIsTheAbsoluteDifference) {
    // These values are exact in binary, so plain equality works without a tolerance.
    EXPECT_EQ(MathfExtension::Distance(2.0f, 5.5f), 3.5f);
    EXPECT_EQ(MathfExtension::Distance(5.5f, 2.0f), 3.5f);
    EXPECT_EQ(MathfExtension::Distance(-1.0f, 1.0f), 2.0f);
}

}  // namespace

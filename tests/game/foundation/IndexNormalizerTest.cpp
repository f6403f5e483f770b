#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/foundation/IndexNormalizer.h"

namespace {

using namespace game::IndexNormalizer;

struct LoopCase {
    int index;
    int count;
    int loop;
    int next;
};

TEST(IndexNormalizerTest, LoopAndNextWrapByCount) {
    const LoopCase cases[] = {
        {0, 3, 0, 1},
        {2, 3, 2, 0},
        {3, 3, 0, 1},
        {7, 3, 1, 2},
        {5, 1, 0, 0},
        // No count: the index itself, and the next one.
        {4, 0, 4, 5},
        {0, 0, 0, 1},
        {-1, 0, -1, 0},
        // The remainder keeps the index's sign.
        {-1, 3, -1, 0},
        {-4, 3, -1, 0},
        // Extremes that would overflow in int arithmetic.
        {INT_MIN, -1, 0, 0},
        {INT_MAX, 3, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " count " << c.count);
        EXPECT_EQ(GetLoop(c.index, c.count), c.loop);
        EXPECT_EQ(GetNextIndexLoop(c.index, c.count), c.next);
    }
}

TEST(IndexNormalizerTest, GetRandomKeepsAnIndexThatFits) {
    EXPECT_EQ(GetRandom(0, 5), 0);
    EXPECT_EQ(GetRandom(4, 5), 4);
    EXPECT_EQ(GetRandom(-2, 5), -2);
}

TEST(IndexNormalizerTest, GetRandomMapsAnIndexPastTheEndToAFixedEntry) {
    std::set<int> values;
    for (int index = 5; index < 200; ++index) {
        const int value = GetRandom(index, 5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        // Seeded by the index: asking again gives the same entry.
        ASSERT_EQ(GetRandom(index, 5), value);
        values.insert(value);
    }
    // Different indices land on different entries, not all on one.
    EXPECT_EQ(values.size(), 5u);
}

TEST(IndexNormalizerTest, GetRandomWithNothingToPickFromGivesZero) {
    EXPECT_EQ(GetRandom(3, 0), 0);
    EXPECT_EQ(GetRandom(0, 0), 0);
    EXPECT_EQ(GetRandom(1, -4), 0);
}

}  // namespace

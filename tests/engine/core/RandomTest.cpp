/*
 * Draws from two equally seeded generators in step, checking bounds, end points and repeatability.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, FloatRangeStaysInsideBothEndsAndRepeatsWithTheSeed) {
    engine::Random random(11);
    engine::Random same(11);
    const float min = 1.0f;
    // The next float after 1 leaves just two possible results, so 4000 draws should meet both and
    // a rounding slip past either end would show.
    const float oneStepUp = std::nextafter(min, 2.0f);
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 4000; ++i) {
        const float narrow = random.Range(min, oneStepUp);
        ASSERT_GE(narrow, min);
        ASSERT_LE(narrow, oneStepUp);
        sawMin |= narrow == min;
        sawMax |= narrow == oneStepUp;
        EXPECT_EQ(narrow, same.Range(min, oneStepUp));

        const float wide = random.Range(-1000.0f, 1000.0f);
        ASSERT_GE(wide, -1000.0f);
        ASSERT_LE(wide, 1000.0f);
        EXPECT_EQ(wide, same.Range(-1000.0f, 1000.0f));
    }
    EXPECT_TRUE(sawMin && sawMax) << "both ends of a closed range can come up";
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(random.Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        // Whole-number ranges leave out the upper end: this gives 0, 1 or 2. Equal ends, as with 5
        // and 5 above, still return that value.
        const int value = random.Range(0, 3);
        ASSERT_TRUE(value >= 0 && value < 3);
    }
}

}  // namespace

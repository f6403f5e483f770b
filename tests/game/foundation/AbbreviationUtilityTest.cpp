/*
 * Checks the short number texts used by counters: plain below one thousand in size, then one
 * decimal with K, M or B. The same values go through the integer and floating-point overloads,
 * which must agree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "game/foundation/AbbreviationUtility.h"

namespace {

using game::AbbreviationUtility::AbbreviateNumber;

struct IntCase {
    std::int64_t number;
    const char* text;
};

TEST(AbbreviationUtilityTest, IntegersAbbreviateFromOneThousandUp) {
    // Halves round away from zero: 1250 is 1.25 thousand and gives 1.3K, and -1250 gives -1.3K. B
    // is the last letter, so larger numbers just grow in front of it.
    const IntCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.0K"},
        {1049, "1.0K"},
        {1050, "1.1K"},
        {1250, "1.3K"},
        {1500, "1.5K"},
        {999949, "999.9K"},
        // One decimal of 999.95 thousand rounds up, but the letter was already chosen.
        {999999, "1000.0K"},
        {1000000, "1.0M"},
        {2000000, "2.0M"},
        {2500000, "2.5M"},
        {1000000000, "1.0B"},
        {1500000000000, "1500.0B"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1.0K"},
        {-2500, "-2.5K"},
        {-1250, "-1.3K"},
        {-3000000, "-3.0M"},
        {INT_MIN, "-2.1B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(AbbreviateNumber(c.number), c.text);
        // Values outside the int range, such as 1500000000000, skip this overload because the cast
        // would change them.
        if (c.number >= INT_MIN && c.number <= INT_MAX) {
            EXPECT_EQ(AbbreviateNumber(static_cast<int>(c.number)), c.text);
        }
        EXPECT_EQ(AbbreviateNumber(static_cast<double>(c.number)), c.text);
    }
}

TEST(AbbreviationUtilityTest, FractionsBelowOneThousandKeepTheirOrdinaryText) {
    EXPECT_EQ(AbbreviateNumber(12.5), "12.5");
    // Widened to double, 0.1f is about 0.100000001, so the float must be formatted at its own
    // precision.
    EXPECT_EQ(AbbreviateNumber(0.1f), "0.1");
    EXPECT_EQ(AbbreviateNumber(999.5f), "999.5");
    EXPECT_EQ(AbbreviateNumber(-0.25), "-0.25");
    EXPECT_EQ(AbbreviateNumber(1500.0f), "1.5K");
    EXPECT_EQ(AbbreviateNumber(2345.6f), "2.3K");
}

TEST(AbbreviationUtilityTest, DecimalSeparatorIsAlwaysAPoint) {
    // The counters read the same on every device, whatever its locale.
    const std::string text = AbbreviateNumber(1500);
    EXPECT_EQ(text.find(','), std::string::npos);
}

}  // namespace

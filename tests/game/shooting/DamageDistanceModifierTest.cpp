/*
 * Checks that damage is scaled by a multiplier which runs linearly between two values over a
 * distance range and keeps the end values outside it.
 */
#include <gtest/gtest.h>

#include "game/shooting/DamageDistanceModifier.h"

namespace {

struct ModifierCase {
    float distance;
    float expected;
};

class DamageDistanceModifierTest : public testing::TestWithParam<ModifierCase> {};

TEST_P(DamageDistanceModifierTest, InterpolatesTheMultiplierOverTheDistanceRangeAndClampsOutside) {
    game::DamageDistanceModifier modifier;
    modifier.damageMultiplier = {2.0f, 0.5f};
    modifier.distance = {10.0f, 40.0f};
    EXPECT_FLOAT_EQ(modifier.Modify(4.0f, GetParam().distance), GetParam().expected);
}

// Base damage is 4: up to 10 units x2 gives 8, from 40 units x0.5 gives 2, and halfway at 25 the
// multiplier is 1.25, which gives 5.
INSTANTIATE_TEST_SUITE_P(Distances, DamageDistanceModifierTest,
                         testing::Values(ModifierCase{0.0f, 8.0f}, ModifierCase{10.0f, 8.0f},
                                         ModifierCase{25.0f, 5.0f}, ModifierCase{40.0f, 2.0f},
                                         ModifierCase{150.0f, 2.0f}));

TEST(DamageDistanceModifierEdgeTest, AnEmptyDistanceRangeIsAStepNotADivisionByZero) {
    game::DamageDistanceModifier modifier;
    modifier.damageMultiplier = {1.0f, 3.0f};
    modifier.distance = {20.0f, 20.0f};
    EXPECT_FLOAT_EQ(modifier.Modify(1.0f, 19.0f), 1.0f);
    // The shared bound itself already takes the far multiplier; anything below it takes the near
    // one.
    EXPECT_FLOAT_EQ(modifier.Modify(1.0f, 20.0f), 3.0f);
}

}  // namespace

/*
 * Checks ranges of integers, floats, vectors and quaternions, together with the free functions
 * that interpolate, invert, clamp and draw from them. Draws take the generator as an argument, so
 * fixed seeds make every run repeat. Loops of many draws check limits and spread, while tables of
 * cases check the arithmetic. The kinds differ in ways callers depend on: integer draws leave out
 * max while float draws include it, and scalar inverse interpolation clamps while the vector form
 * does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/Range.h"
#include "tests/game/foundation/GlmAssertions.h"

namespace {

using game::Bounds;
using game::FloatRange;
using game::FloatRange01;
using game::IntRange;
using game::QuaternionRange;
using game::Vector2Range;
using game::Vector3Range;
using game::test::SameRotation;
using game::test::VecNear;

// Large enough that an allowed value missing from a small set, or a draw outside the limits, is
// very unlikely to go unnoticed.
constexpr int kDraws = 2000;

TEST(IntRangeTest, RandomStaysInsideAndNeverReturnsMax) {
    engine::Random random(7);
    const IntRange range(1, 3);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        seen.insert(range.Random(random));
    }
    // Comparing the whole set checks two things at once: 3 never appears, and both 1 and 2 do.
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

// As max is excluded, (4, 4) holds nothing to draw and falls back to min. A reversed range does
// the same, so (5, 2) gives 5 and the ends are not swapped, unlike the float ranges.
TEST(IntRangeTest, EmptyOrReversedRangeGivesMin) {
    engine::Random random(7);
    EXPECT_EQ(IntRange(4, 4).Random(random), 4);
    EXPECT_EQ(IntRange(5, 2).Random(random), 5);
    EXPECT_EQ(IntRange().Random(random), 0);
}

TEST(FloatRangeTest, RandomIncludesBothEnds) {
    // A span one float step wide holds exactly two values; a draw that excluded max would only give min.
    const float min = 1.0f;
    const float max = std::nextafter(min, 2.0f);
    engine::Random random(11);
    std::set<float> seen;
    for (int i = 0; i < kDraws; ++i) {
        seen.insert(FloatRange(min, max).Random(random));
        seen.insert(FloatRange01(min, max).Random(random));
    }
    EXPECT_EQ(seen, (std::set<float>{min, max}));
}

TEST(FloatRangeTest, RandomSpreadsOverTheRange) {
    engine::Random random(3);
    const FloatRange range(1.0f, 3.0f);
    // Each tracker starts at the opposite end, so the draws themselves must pull it across the
    // range.
    float lowest = 3.0f;
    float highest = 1.0f;
    for (int i = 0; i < kDraws; ++i) {
        const float value = range.Random(random);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Each margin of 0.05 is 2.5 percent of the width of 2, so an even spread would put about 50
    // of the 2000 draws in it.
    EXPECT_LT(lowest, 1.05f);
    EXPECT_GT(highest, 2.95f);
}

TEST(FloatRangeTest, DegenerateRangeGivesItsValue) {
    engine::Random random(3);
    EXPECT_EQ(FloatRange(2.5f, 2.5f).Random(random), 2.5f);
    EXPECT_EQ(FloatRange01().Random(random), 0.0f);
}

TEST(FloatRangeTest, ReversedRangeDrawsBetweenItsEnds) {
    engine::Random random(5);
    const FloatRange range(3.0f, 1.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        const float value = range.Random(random);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 3.0f);
        seen.insert(value);
    }
    // Staying within the limits would also hold for a constant, so many distinct values are
    // required.
    EXPECT_GT(seen.size(), 100u);
}

TEST(VectorRangeTest, EachComponentStaysInsideItsOwnSpan) {
    engine::Random random(9);
    // The y span has no width and must give exactly 0. The z span is reversed, from 2 to -2, and
    // must still draw between its ends.
    const Vector3Range range({-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, -2.0f});
    const Vector2Range flat({0.0f, 10.0f}, {1.0f, 20.0f});
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 v = range.Random(random);
        ASSERT_GE(v.x, -1.0f);
        ASSERT_LE(v.x, 1.0f);
        ASSERT_EQ(v.y, 0.0f);
        ASSERT_GE(v.z, -2.0f);
        ASSERT_LE(v.z, 2.0f);
        const glm::vec2 w = flat.Random(random);
        ASSERT_GE(w.x, 0.0f);
        ASSERT_LE(w.x, 1.0f);
        ASSERT_GE(w.y, 10.0f);
        ASSERT_LE(w.y, 20.0f);
    }
}

// Each draw advances the generator, so the component order is part of the result for a given seed.
// Two generators with the same seed are compared exactly; drawing y before x would give different
// numbers.
TEST(VectorRangeTest, ComponentsAreDrawnXThenYThenZ) {
    const Vector3Range range({0.0f, 10.0f, 20.0f}, {1.0f, 11.0f, 21.0f});
    engine::Random forRange(21);
    engine::Random byHand(21);
    const glm::vec3 drawn = range.Random(forRange);
    const float x = byHand.Range(0.0f, 1.0f);
    const float y = byHand.Range(10.0f, 11.0f);
    const float z = byHand.Range(20.0f, 21.0f);
    EXPECT_EQ(drawn, glm::vec3(x, y, z));
}

TEST(RangeRandomTest, SameSeedRepeatsTheSameDraws) {
    // Mixes the kinds of draw on one generator, 80 values per seed. If one kind used up a varying
    // number of draws, the values after it would shift and the two runs would differ.
    auto draw = [](std::uint64_t seed) {
        engine::Random random(seed);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(FloatRange(0.0f, 100.0f).Random(random));
            values.push_back(static_cast<float>(IntRange(0, 1000).Random(random)));
            values.push_back(Vector3Range(glm::vec3(0.0f), glm::vec3(5.0f)).Random(random).y);
            values.push_back(game::Range::Random(Bounds(glm::vec3(0.0f), glm::vec3(4.0f)), random).z);
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(RangeRandomTest, BoundsRandomStaysInsideTheBox) {
    engine::Random random(1);
    // The arguments are the centre and the full size, so half the size goes to each side: x covers
    // 10 - 1 to 10 + 1. The z size of zero leaves exactly -5.
    const Bounds box({10.0f, 0.0f, -5.0f}, {2.0f, 4.0f, 0.0f});
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = game::Range::Random(box, random);
        ASSERT_GE(p.x, 9.0f);
        ASSERT_LE(p.x, 11.0f);
        ASSERT_GE(p.y, -2.0f);
        ASSERT_LE(p.y, 2.0f);
        ASSERT_EQ(p.z, -5.0f);
    }
}

struct ScalarCase {
    float min;
    float max;
    float t;
    float lerp;
};

// The result is min + (max - min) * t, with t first limited to 0..1. A reversed range works the
// same way: 6 + (2 - 6) * 0.25 = 5.
TEST(RangeTest, ScalarLerpClampsT) {
    const ScalarCase cases[] = {
        {2.0f, 6.0f, 0.0f, 2.0f},  {2.0f, 6.0f, 0.25f, 3.0f}, {2.0f, 6.0f, 1.0f, 6.0f},
        {2.0f, 6.0f, -1.0f, 2.0f}, {2.0f, 6.0f, 2.0f, 6.0f},  {6.0f, 2.0f, 0.25f, 5.0f},
        {3.0f, 3.0f, 0.5f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "min " << c.min << " max " << c.max << " t " << c.t);
        EXPECT_FLOAT_EQ(game::Range::Lerp(FloatRange(c.min, c.max), c.t), c.lerp);
        EXPECT_FLOAT_EQ(game::Range::Lerp(FloatRange01(c.min, c.max), c.t), c.lerp);
        // The ends in the table are whole numbers, so the casts lose nothing and one expected
        // value serves all three range types.
        EXPECT_FLOAT_EQ(game::Range::Lerp(IntRange(static_cast<int>(c.min), static_cast<int>(c.max)), c.t),
                        c.lerp);
    }
}

// Integer ends still give a float result: 0 + 3 * 0.5 = 1.5.
TEST(RangeTest, IntRangeLerpIsNotRounded) {
    EXPECT_FLOAT_EQ(game::Range::Lerp(IntRange(0, 3), 0.5f), 1.5f);
}

struct InverseCase {
    float min;
    float max;
    float v;
    float t;
};

// The result is (v - min) / (max - min), limited to 0..1. For 2 to 6, v = 3 gives 1 / 4. Reversed,
// 5 gives -1 / -4, also 0.25. Equal ends would divide by zero, so they give 0 whatever v is.
TEST(RangeTest, ScalarInverseLerpClampsAndIsZeroOnAnEmptyRange) {
    const InverseCase cases[] = {
        {2.0f, 6.0f, 3.0f, 0.25f}, {2.0f, 6.0f, 2.0f, 0.0f}, {2.0f, 6.0f, 6.0f, 1.0f},
        {2.0f, 6.0f, 0.0f, 0.0f},  {2.0f, 6.0f, 9.0f, 1.0f}, {6.0f, 2.0f, 5.0f, 0.25f},
        {4.0f, 4.0f, 4.0f, 0.0f},  {4.0f, 4.0f, 9.0f, 0.0f}, {4.0f, 4.0f, -9.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "min " << c.min << " max " << c.max << " v " << c.v);
        EXPECT_FLOAT_EQ(game::Range::InverseLerp(FloatRange(c.min, c.max), c.v), c.t);
        EXPECT_FLOAT_EQ(game::Range::InverseLerp(FloatRange01(c.min, c.max), c.v), c.t);
        EXPECT_FLOAT_EQ(
            game::Range::InverseLerp(IntRange(static_cast<int>(c.min), static_cast<int>(c.max)), c.v), c.t);
    }
}

TEST(RangeTest, ClampLimitsToTheRange) {
    const FloatRange range(-1.0f, 2.0f);
    EXPECT_EQ(game::Range::Clamp(range, -5.0f), -1.0f);
    EXPECT_EQ(game::Range::Clamp(range, 0.5f), 0.5f);
    EXPECT_EQ(game::Range::Clamp(range, 2.0f), 2.0f);
    EXPECT_EQ(game::Range::Clamp(range, 7.0f), 2.0f);
    EXPECT_EQ(game::Range::Clamp(FloatRange01(0.2f, 0.8f), 0.9f), 0.8f);
    EXPECT_EQ(game::Range::Clamp(FloatRange01(0.2f, 0.8f), 0.1f), 0.2f);
    // When both ends are equal, that single value is the only possible result.
    EXPECT_EQ(game::Range::Clamp(FloatRange(1.0f, 1.0f), 0.0f), 1.0f);
}

// One t serves all components, and out-of-range values stop at the ends. At 0.5 the z component is
// -4 + 8 * 0.5 = 0.
TEST(RangeTest, VectorLerpClampsTPerComponent) {
    const Vector3Range range({0.0f, 10.0f, -4.0f}, {2.0f, 20.0f, 4.0f});
    EXPECT_TRUE(VecNear(game::Range::Lerp(range, 0.5f), {1.0f, 15.0f, 0.0f}));
    EXPECT_TRUE(VecNear(game::Range::Lerp(range, -3.0f), range.min));
    EXPECT_TRUE(VecNear(game::Range::Lerp(range, 3.0f), range.max));
    const Vector2Range flat({1.0f, 1.0f}, {3.0f, -1.0f});
    EXPECT_TRUE(VecNear(game::Range::Lerp(flat, 0.25f), {1.5f, 0.5f}));
    EXPECT_TRUE(VecNear(game::Range::Lerp(flat, 9.0f), flat.max));
}

// The point is projected on the line from min to max: dot(v - min, max - min) divided by the
// squared length. For (1, 5, -3) that is 2 / 4 = 0.5, so the offset across the line has no effect.
// Points beyond the ends give values outside 0..1, such as 8 / 4 = 2, so callers needing a limit
// must apply it themselves.
TEST(RangeTest, VectorInverseLerpProjectsWithoutClamping) {
    const Vector3Range range({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(game::Range::InverseLerp(range, {1.0f, 5.0f, -3.0f}), 0.5f);
    EXPECT_FLOAT_EQ(game::Range::InverseLerp(range, {4.0f, 0.0f, 0.0f}), 2.0f);
    EXPECT_FLOAT_EQ(game::Range::InverseLerp(range, {-2.0f, 0.0f, 0.0f}), -1.0f);
    const Vector2Range flat({1.0f, 1.0f}, {1.0f, 3.0f});
    EXPECT_FLOAT_EQ(game::Range::InverseLerp(flat, {7.0f, 2.5f}), 0.75f);
    // No segment to project on.
    EXPECT_EQ(game::Range::InverseLerp(Vector3Range(glm::vec3(1.0f), glm::vec3(1.0f)), glm::vec3(3.0f)),
              0.0f);
    EXPECT_EQ(game::Range::InverseLerp(Vector2Range(), glm::vec2(3.0f)), 0.0f);
}

TEST(RangeTest, QuaternionLerpBlendsNormalisedAndClampsT) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const QuaternionRange range(glm::angleAxis(0.0f, up), glm::angleAxis(glm::radians(90.0f), up));
    const glm::quat half = game::Range::Lerp(range, 0.5f);
    // The plain average of these two quaternions has a length of only about 0.92, so this fails if
    // the blend is not normalised.
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
    // Halfway by a normalised linear blend of two rotations 90 degrees apart is exactly 45 degrees.
    EXPECT_TRUE(SameRotation(half, glm::angleAxis(glm::radians(45.0f), up)));
    EXPECT_TRUE(SameRotation(game::Range::Lerp(range, -1.0f), range.min));
    EXPECT_TRUE(SameRotation(game::Range::Lerp(range, 2.0f), range.max));
}

TEST(RangeTest, QuaternionLerpTakesTheShortWayRound) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The same 90-degree turn written with the opposite sign must still blend through 45, not 225.
    const QuaternionRange range(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), -glm::angleAxis(glm::radians(90.0f), up));
    // The two ends have a negative dot product, about -0.71, so one must be negated before
    // blending to stay on the short arc.
    EXPECT_TRUE(SameRotation(game::Range::Lerp(range, 0.5f), glm::angleAxis(glm::radians(45.0f), up)));
}

TEST(RangeTest, DefaultRangesAreZeroOrIdentity) {
    EXPECT_EQ(FloatRange().min, 0.0f);
    EXPECT_EQ(FloatRange().max, 0.0f);
    EXPECT_EQ(IntRange().max, 0);
    EXPECT_EQ(Vector3Range().max, glm::vec3(0.0f));
    // An all-zero quaternion could not be normalised, so the default ends have to be real
    // rotations for this blend to work.
    EXPECT_TRUE(SameRotation(game::Range::Lerp(QuaternionRange(), 0.5f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

}  // namespace

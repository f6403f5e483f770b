/*
 * Compares every easing curve and its derivative with independent values. One table, ordered like
 * the enum, holds the expected curve values at 0.25 and 0.5 and also drives the tests of the end
 * points and the slopes. Each test gets its function pointer from an Ease and calls it with start,
 * end and a position. The remaining tests cover unknown enum values, positions outside 0 to 1 and
 * the names the enum is written as.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "game/foundation/EasingFunction.h"

namespace {

using game::EasingFunction::Ease;
using game::EasingFunction::Function;
using game::EasingFunction::GetEasingFunction;
using game::EasingFunction::GetEasingFunctionDerivative;

// One table row. Other ranges follow from these two values by scaling, so a row needs no start or
// end.
struct EaseCase {
    Ease ease;
    float atQuarter;  // curve value at 0.25 (start 0, end 1)
    float atHalf;     // curve value at 0.5
};

// Worked out from the textbook equations, independently of the game's code.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::EaseInQuad, 0.0625f, 0.25f},
    {Ease::EaseOutQuad, 0.4375f, 0.75f},
    {Ease::EaseInOutQuad, 0.125f, 0.5f},
    {Ease::EaseInCubic, 0.015625f, 0.125f},
    {Ease::EaseOutCubic, 0.578125f, 0.875f},
    {Ease::EaseInOutCubic, 0.0625f, 0.5f},
    {Ease::EaseInQuart, 0.00390625f, 0.0625f},
    {Ease::EaseOutQuart, 0.6835938f, 0.9375f},
    {Ease::EaseInOutQuart, 0.03125f, 0.5f},
    {Ease::EaseInQuint, 0.0009765625f, 0.03125f},
    {Ease::EaseOutQuint, 0.7626953f, 0.96875f},
    {Ease::EaseInOutQuint, 0.015625f, 0.5f},
    {Ease::EaseInSine, 0.07612047f, 0.2928932f},
    {Ease::EaseOutSine, 0.3826834f, 0.7071068f},
    {Ease::EaseInOutSine, 0.1464466f, 0.5f},
    {Ease::EaseInExpo, 0.005524272f, 0.03125f},
    {Ease::EaseOutExpo, 0.8232233f, 0.96875f},
    {Ease::EaseInOutExpo, 0.015625f, 0.5f},
    {Ease::EaseInCirc, 0.03175416f, 0.1339746f},
    {Ease::EaseOutCirc, 0.6614378f, 0.8660254f},
    {Ease::EaseInOutCirc, 0.0669873f, 0.5f},
    {Ease::Spring, 0.6633367f, 1.051016f},
    {Ease::EaseInBounce, 0.02734375f, 0.234375f},
    {Ease::EaseOutBounce, 0.4726562f, 0.765625f},
    {Ease::EaseInOutBounce, 0.1171875f, 0.5f},
    {Ease::EaseInBack, -0.06413656f, -0.0876975f},
    {Ease::EaseOutBack, 0.8174097f, 1.087697f},
    {Ease::EaseInOutBack, -0.09968184f, 0.5f},
    {Ease::EaseInElastic, -0.005524272f, -0.015625f},
    {Ease::EaseOutElastic, 0.9116117f, 1.015625f},
    {Ease::EaseInOutElastic, 0.01196944f, 0.5f},
};

// Gives the name under which the field traits write the value, so a failure inside a loop over the
// table shows the curve by name.
std::string NameOf(Ease ease) {
    return engine::FieldTraits<Ease>::Write(ease).get<std::string>();
}

TEST(EasingFunctionTest, TableCoversEveryEaseInOrder) {
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
        // Each row's position must equal its enum number, so a missing, doubled or swapped row
        // shows up here.
        EXPECT_EQ(static_cast<int>(kCases[i].ease), i);
    }
    // The fallback test below uses 32 as the first number past the last ease; a new ease has to
    // change this count, the table and that test together.
    EXPECT_EQ(std::size(kCases), 32u);
}

TEST(EasingFunctionTest, EveryCurveRunsFromStartToEnd) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(NameOf(c.ease));
        const Function f = GetEasingFunction(c.ease);
        EXPECT_NEAR(f(0.0f, 1.0f, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(f(0.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
        // Ends are hit exactly enough for a tween to land on its target.
        EXPECT_NEAR(f(-2.0f, 8.0f, 0.0f), -2.0f, 1e-5f);
        // The tolerance is ten times wider than for the 0 to 1 range because this range is 10 wide
        // and float rounding grows with it.
        EXPECT_NEAR(f(-2.0f, 8.0f, 1.0f), 8.0f, 1e-5f);
    }
}

TEST(EasingFunctionTest, CurveValuesMatchTheEquations) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(NameOf(c.ease));
        const Function f = GetEasingFunction(c.ease);
        // The table holds rounded decimals and the functions compute in float, so the match is
        // close but not exact.
        EXPECT_NEAR(f(0.0f, 1.0f, 0.25f), c.atQuarter, 2e-6f);
        EXPECT_NEAR(f(0.0f, 1.0f, 0.5f), c.atHalf, 2e-6f);
        // start + (end - start) * curve
        EXPECT_NEAR(f(10.0f, 6.0f, 0.25f), 10.0f - 4.0f * c.atQuarter, 1e-5f);
        // The end lies below the start here, which catches a curve that only works on a rising
        // range. EaseInQuad at 0.5, for example, gives 10 - 4 * 0.25 = 9.
        EXPECT_NEAR(f(10.0f, 6.0f, 0.5f), 10.0f - 4.0f * c.atHalf, 1e-5f);
    }
}

TEST(EasingFunctionTest, NamedFunctionsAreTheOnesTheEaseMapsTo) {
    // These compare function addresses, so a different function that returns the same values would
    // still fail.
    EXPECT_EQ(GetEasingFunction(Ease::EaseOutBack), &game::EasingFunction::EaseOutBack);
    EXPECT_EQ(GetEasingFunction(Ease::Spring), &game::EasingFunction::Spring);
    EXPECT_EQ(GetEasingFunctionDerivative(Ease::EaseInOutElastic), &game::EasingFunction::EaseInOutElasticD);
    EXPECT_EQ(GetEasingFunctionDerivative(Ease::Linear), &game::EasingFunction::LinearD);
}

TEST(EasingFunctionTest, UnknownEaseFallsBackToLinear) {
    // One past the last ease and one below the first: both ends of the enum's range must be
    // guarded.
    EXPECT_EQ(GetEasingFunction(static_cast<Ease>(32)), &game::EasingFunction::Linear);
    EXPECT_EQ(GetEasingFunction(static_cast<Ease>(-1)), &game::EasingFunction::Linear);
    EXPECT_EQ(GetEasingFunctionDerivative(static_cast<Ease>(99)), &game::EasingFunction::LinearD);
}

TEST(EasingFunctionTest, SpringClampsItsInput) {
    using game::EasingFunction::Spring;
    using game::EasingFunction::SpringD;
    // A position of -0.5 has to act exactly like 0, and 1.5 exactly like 1.
    EXPECT_EQ(Spring(0.0f, 1.0f, -0.5f), Spring(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(Spring(0.0f, 1.0f, 1.5f), Spring(0.0f, 1.0f, 1.0f));
    // Beyond the ends the clamped curve is flat, so its slope there is 0.
    EXPECT_EQ(SpringD(0.0f, 1.0f, -0.5f), 0.0f);
    EXPECT_EQ(SpringD(0.0f, 1.0f, 1.5f), 0.0f);
}

TEST(EasingFunctionTest, OtherCurvesExtrapolatePastTheEnds) {
    EXPECT_FLOAT_EQ(GetEasingFunction(Ease::Linear)(0.0f, 1.0f, 2.0f), 2.0f);
    // Squaring -1 gives 1, so before its start this curve rises again instead of staying at 0.
    EXPECT_FLOAT_EQ(GetEasingFunction(Ease::EaseInQuad)(0.0f, 1.0f, -1.0f), 1.0f);
}

// Sample points keep clear of the kinks of the bounce parabolas and of the in-out joins at 0.5.
constexpr float kSamples[] = {0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f};

TEST(EasingFunctionTest, DerivativesMatchANumericDifference) {
    // The range falls by 5, so a derivative has to carry the factor end - start with its sign.
    // Linear, for instance, must give -5 at every sample.
    constexpr float start = 2.0f;
    constexpr float end = -3.0f;
    constexpr float h = 1e-3f;
    for (const auto& c : kCases) {
        const Function f = GetEasingFunction(c.ease);
        const Function d = GetEasingFunctionDerivative(c.ease);
        for (const float x : kSamples) {
            SCOPED_TRACE(testing::Message() << NameOf(c.ease) << " at " << x);
            const float above = x + h;
            const float below = x - h;
            // Dividing by the real gap between the two rounded floats, not by 2 * h, keeps the
            // rounding of x + h and x - h out of the slope.
            const double numeric =
                (static_cast<double>(f(start, end, above)) - static_cast<double>(f(start, end, below))) /
                (static_cast<double>(above) - static_cast<double>(below));
            const double analytic = d(start, end, x);
            // The allowed error is 0.005 for slopes up to 1 in size and 0.5 percent of the slope
            // beyond that, so a slope of -5 may be off by 0.025.
            EXPECT_NEAR(analytic, numeric, 5e-3 * std::max(1.0, std::fabs(numeric)));
        }
    }
}

TEST(EasingFunctionTest, EasesReadFromContentByName) {
    EXPECT_EQ(NameOf(Ease::EaseInOutElastic), "EaseInOutElastic");
    EXPECT_EQ(NameOf(Ease::Linear), "Linear");
    EXPECT_EQ(NameOf(Ease::Spring), "Spring");
}

}  // namespace

/*
 * Compares glm vectors and rotations within a tolerance and returns gtest assertion results, so a
 * failed EXPECT_TRUE prints both values. The vector check works for any length and uses the text
 * helper for its message.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <sstream>
#include <string>

namespace game::test {

template <int N>
std::string ToText(const glm::vec<N, float>& v) {
    std::ostringstream out;
    out << "(";
    for (int i = 0; i < N; ++i) {
        // The separator goes before every element but the first, giving "(1, 0, 0)".
        out << (i ? ", " : "") << v[i];
    }
    out << ")";
    return out.str();
}

template <int N>
::testing::AssertionResult VecNear(const glm::vec<N, float>& actual, const glm::vec<N, float>& expected,
                                   float tolerance = 1e-5f) {
    for (int i = 0; i < N; ++i) {
        // Written as a negated <= so that NaN, which fails every comparison, counts as a mismatch.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << ToText(actual) << " is not within " << tolerance << " of " << ToText(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Same rotation: q and -q are the same turn.
inline ::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                               float tolerance = 1e-5f) {
    // Both quaternions must have unit length. The dot product is then the cosine of half the angle
    // between the turns, so the default tolerance still accepts about half a degree.
    const float dot = std::fabs(glm::dot(actual, expected));
    if (std::fabs(dot - 1.0f) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "quat(w " << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z
           << ") is not the rotation quat(w " << expected.w << ", " << expected.x << ", " << expected.y
           << ", " << expected.z << ")";
}

}  // namespace game::test

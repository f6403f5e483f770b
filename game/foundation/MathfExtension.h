/*
 * Gives the unsigned distance between two floats on a line.
 */
#pragma once

#include <cmath>

namespace game::MathfExtension {

inline float Distance(float a, float b) {
    return std::fabs(a - b);
}

}  // namespace game::MathfExtension

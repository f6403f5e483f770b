#include "game/foundation/AbbreviationUtility.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

namespace game::AbbreviationUtility {

namespace {

struct Threshold {
    double value;
    char letter;
};

// Largest first: the first one the number reaches wins.
constexpr std::array<Threshold, 3> kThresholds{{{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}};

std::optional<std::string> Abbreviated(double number) {
    for (const Threshold& threshold : kThresholds) {
        if (std::fabs(number) >= threshold.value) {
            // Rounding the count of tenths, not the quotient, keeps 1250 an exact tie (1.3K, not 1.2K).
            const double tenths = std::round(number / (threshold.value / 10.0));
            return fmt::format("{:.1f}{}", tenths / 10.0, threshold.letter);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string AbbreviateNumber(double number) {
    if (!std::isfinite(number)) {
        return fmt::format("{}", number);
    }
    if (auto text = Abbreviated(number)) {
        return *text;
    }
    // Shortest text that reads back as the same value: 12 not 12.0, 0.1 not 0.1000000001.
    return fmt::format("{}", number);
}

std::string AbbreviateNumber(float number) {
    if (!std::isfinite(number)) {
        return fmt::format("{}", number);
    }
    if (auto text = Abbreviated(static_cast<double>(number))) {
        return *text;
    }
    // Formatted as a float so 0.1f reads 0.1, not the digits of its double widening.
    return fmt::format("{}", number);
}

std::string AbbreviateNumber(int number) {
    return AbbreviateNumber(static_cast<std::int64_t>(number));
}

std::string AbbreviateNumber(std::int64_t number) {
    if (auto text = Abbreviated(static_cast<double>(number))) {
        return *text;
    }
    return std::to_string(number);
}

}  // namespace game::AbbreviationUtility

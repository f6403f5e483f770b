/*
 * Builds half-open integer ranges: 2 and 5 give 2, 3, 4.
 */
#include "game/foundation/ArrayExtension.h"

namespace game::ArrayExtension {

std::vector<int> CreateIntArrayFromRange(int start, int end) {
    std::vector<int> values;
    if (start >= end) {
        return values;
    }
    // Widened before subtracting, since a span from -2000000000 to 2000000000 would overflow int.
    values.reserve(static_cast<std::size_t>(static_cast<long long>(end) - start));
    for (int value = start; value < end; ++value) {
        values.push_back(value);
    }
    return values;
}

}  // namespace game::ArrayExtension

#include "game/foundation/IndexNormalizer.h"

#include <cstdint>
#include <random>

namespace game::IndexNormalizer {

namespace {

// In 64 bits so that INT_MIN % -1 and INT_MAX + 1 are not undefined; the result fits back into an int
// except for GetNextIndexLoop(INT_MAX, 0), which wraps to INT_MIN.
int Wrapped(std::int64_t value, int count) {
    return static_cast<int>(count == 0 ? value : value % count);
}

}  // namespace

int GetLoop(int index, int count) {
    return Wrapped(index, count);
}

int GetNextIndexLoop(int index, int count) {
    return Wrapped(static_cast<std::int64_t>(index) + 1, count);
}

int GetRandom(int index, int count) {
    if (index < count) {
        return index;
    }
    if (count <= 0) {
        return 0;
    }
    // mt19937's output is fixed by the standard, but uniform_int_distribution's mapping differs
    // between standard libraries; scaling by hand keeps the result the same on every platform.
    std::mt19937 generator(static_cast<std::uint32_t>(index));
    const std::uint64_t draw = generator();
    return static_cast<int>((draw * static_cast<std::uint64_t>(count)) >> 32);
}

}  // namespace game::IndexNormalizer

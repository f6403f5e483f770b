#include "game/levels/SeededDraw.h"

namespace game {

int SeededDraw(std::int64_t seed, int count) {
    if (count <= 0) {
        return 0;
    }
    // One step of SplitMix64, then the top 32 bits scaled onto the range (no modulo bias worth the name).
    std::uint64_t z = static_cast<std::uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(((z >> 32) * static_cast<std::uint64_t>(count)) >> 32);
}

}  // namespace game

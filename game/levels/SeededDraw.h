#pragma once

#include <cstdint>

namespace game {

// The first draw of a generator seeded with `seed`, uniform over [0, count): the same seed gives the same
// draw on every run and every platform (the level counter picks its level this way, so it must not
// depend on the standard library's distributions). 0 when count <= 0.
int SeededDraw(std::int64_t seed, int count);

}  // namespace game

#pragma once

namespace game::IndexNormalizer {

// index % count, or index itself when count is 0. C++ remainder keeps the sign of the index, so a
// negative index stays negative (GetLoop(-1, 3) is -1); callers pass indices counted up from 0.
int GetLoop(int index, int count);

// (index + 1) % count, or index + 1 when count is 0; same sign rule as GetLoop.
int GetNextIndexLoop(int index, int count);

// index when it is below count; otherwise a value in [0, count) that depends only on index, so a
// saved index past the end of a shortened list always maps to the same entry. 0 when count <= 0.
int GetRandom(int index, int count);

}  // namespace game::IndexNormalizer

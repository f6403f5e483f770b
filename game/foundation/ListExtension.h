#pragma once

#include <vector>

namespace game::ListExtension {

// Replaces the contents with 0, 1, ..., count - 1 (nothing for count <= 0), keeping the capacity.
void FillByIndexes(std::vector<int>& list, int count);

}  // namespace game::ListExtension

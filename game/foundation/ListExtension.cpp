/*
 * Fills an int list with consecutive indices from zero, replacing what it held.
 */
#include "game/foundation/ListExtension.h"

namespace game::ListExtension {

void FillByIndexes(std::vector<int>& list, int count) {
    list.clear();
    for (int index = 0; index < count; ++index) {
        list.push_back(index);
    }
}

}  // namespace game::ListExtension

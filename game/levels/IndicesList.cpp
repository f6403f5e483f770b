/*
 * Holds a list of ints that callers read by position and shrink with RemoveAt, both checked
 * against the bounds.
 */
#include "game/levels/IndicesList.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace game {

IndicesList::IndicesList(std::vector<int> indices) : _indices(std::move(indices)) {
    if (_indices.empty()) {
        _indices.push_back(0);
    }
}

int IndicesList::operator[](int position) const {
    const bool inRange = position >= 0 && position < Count();
    assert(inRange && "IndicesList position out of range");
    return inRange ? _indices[static_cast<std::size_t>(position)] : 0;
}

// Gives a position, not a value: with [5, 9] a result of 1 stands for the value 9.
int IndicesList::RandomIndex(engine::Random& random) const {
    return random.Range(0, Count());
}

bool IndicesList::Contains(int value) const {
    return std::find(_indices.begin(), _indices.end(), value) != _indices.end();
}

void IndicesList::RemoveAt(int position) {
    const bool inRange = position >= 0 && position < Count();
    assert(inRange && "IndicesList position out of range");
    if (inRange) {
        // Later entries move down one, so removing position 0 of [4, 7, 9] leaves 7 there.
        _indices.erase(_indices.begin() + position);
    }
}

}  // namespace game

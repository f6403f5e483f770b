#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game::ArrayExtension {

// [start, start + 1, ..., end - 1]; empty when start >= end.
std::vector<int> CreateIntArrayFromRange(int start, int end);

// A uniformly chosen element; nullptr for an empty array.
template <class T>
T* Random(std::span<T> items, engine::Random& random) {
    if (items.empty()) {
        return nullptr;
    }
    const int index = random.Range(0, static_cast<int>(items.size()));
    return &items[static_cast<std::size_t>(index)];
}

template <class T>
T* Random(std::vector<T>& items, engine::Random& random) {
    return Random(std::span<T>(items), random);
}

template <class T>
const T* Random(const std::vector<T>& items, engine::Random& random) {
    return Random(std::span<const T>(items), random);
}

// (rows, columns) of a grid stored row by row; the first row's length counts as the column count.
template <class T>
std::pair<std::size_t, std::size_t> GetSize(const std::vector<std::vector<T>>& grid) {
    return {grid.size(), grid.empty() ? 0 : grid.front().size()};
}

}  // namespace game::ArrayExtension

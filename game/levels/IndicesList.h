#pragma once

#include <vector>

#include "engine/core/FieldMacro.h"

namespace engine {
class Random;
}

namespace game {

// A saved set of indices (levels still to play, sets not yet drawn, items unlocked).
class IndicesList {
public:
    static constexpr const char* TypeName = "IndicesList";

    std::vector<int> _indices;

    // Empty; only for reading a stored list back.
    IndicesList() = default;
    // Copies `indices`; an empty array gives [0], so a fresh list always has something to pick.
    explicit IndicesList(std::vector<int> indices);

    int Count() const { return static_cast<int>(_indices.size()); }

    // The value at `position`. Out of range is a bug: it asserts in debug builds and reads as 0 in
    // release builds, index 0 being the one entry every list of indices has.
    int operator[](int position) const;

    // A uniformly chosen position in [0, Count); 0 for an empty list.
    int RandomIndex(engine::Random& random) const;

    void Add(int value) { _indices.push_back(value); }
    bool Contains(int value) const;
    // Out of range asserts in debug builds and does nothing in release builds.
    void RemoveAt(int position);

    // Stored as {"_indices":[...]}.
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, _indices);
    }
};

}  // namespace game

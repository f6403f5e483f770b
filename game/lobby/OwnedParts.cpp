/*
 * Turns a stored list of owned part indices into one that fits the catalogue, and finds the next
 * part still to be won.
 */
#include "game/lobby/OwnedParts.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/common/DataSaver.h"

namespace game::OwnedParts {

// A list that was never stored means part 0 is owned. A stored {0, 2, 2, 9} with 4 items becomes
// {0, 2} with one warning, and a stored empty list stays empty.
IndicesList Read(const DataSaver* saver, const std::string& listKey, int itemsCount, engine::Log& log) {
    std::optional<IndicesList> stored = saver != nullptr ? saver->Get<IndicesList>(listKey) : std::nullopt;
    if (!stored) {
        return IndicesList({0});
    }
    std::vector<int> kept;
    bool damaged = false;
    for (const int index : stored->_indices) {
        const bool inCatalogue = index >= 0 && index < itemsCount;
        bool repeated = false;
        for (const int seen : kept) {
            repeated = repeated || seen == index;
        }
        if (!inCatalogue || repeated) {
            damaged = true;
            continue;
        }
        kept.push_back(index);
    }
    if (damaged) {
        log.Warning(
            "stored list '{}' has indices outside the catalogue of {} parts or repeated; keeping {} of {}",
            listKey, itemsCount, kept.size(), stored->_indices.size());
    }
    return IndicesList(std::move(kept));
}

// Gaps are filled first: owned {0, 2} of 4 gives 1. When nothing is locked the result is -1, which
// callers must check before indexing.
int NextLocked(const IndicesList& owned, int itemsCount) {
    for (int index = 0; index < itemsCount; ++index) {
        if (!owned.Contains(index)) {
            return index;
        }
    }
    return -1;
}

}  // namespace game::OwnedParts

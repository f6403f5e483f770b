#pragma once

#include "engine/core/FieldMacro.h"
#include "game/foundation/ArrayExtension.h"
#include "game/levels/IndicesList.h"

namespace game {

// Where the random-location cycle stands: the set being played, the level inside it and the sets not
// yet drawn in this cycle.
class RandomSetsData {
public:
    static constexpr const char* TypeName = "RandomSetsData";

    // -1 until a set has been drawn.
    int CurrentSetIndex = -1;
    int CurrentLevelIndex = 0;
    IndicesList AvailableSets;

    // Empty; only for reading stored data back.
    RandomSetsData() = default;
    // Every set from startSetIndex up to endSetIndex - 1 still to draw ([0] when that is none).
    RandomSetsData(int startSetIndex, int endSetIndex)
        : AvailableSets(ArrayExtension::CreateIntArrayFromRange(startSetIndex, endSetIndex)) {}

    // Stored as {"CurrentSetIndex":..,"CurrentLevelIndex":..,"AvailableSets":{"_indices":[..]}}.
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, CurrentSetIndex);
        LONGSHOT_FIELD(fields, CurrentLevelIndex);
        LONGSHOT_FIELD(fields, AvailableSets);
    }
};

}  // namespace game

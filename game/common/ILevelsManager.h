#pragma once

#include "game/common/LevelLabels.h"

namespace game {

// The level catalogue as the services see it (the levels manager answers for it).
class ILevelsManager {
public:
    virtual ~ILevelsManager() = default;
    // The player's level counter, 1-based, never wraps.
    virtual int Level() const = 0;
    // The catalogue number of the selected level.
    virtual int LevelNumber() const = 0;
    virtual int TotalLevels() const = 0;
    virtual int TotalGamesPlayed() const = 0;
    // Adds one to the stored count of games played.
    virtual void IncrementTotalGamesPlayed() = 0;
    // True unless the end-of-catalogue selection is Loop.
    virtual bool IsRandomLevel() const = 0;
    // The selected level's labels; false when there is no current level.
    virtual bool TryGetCurrentLevelLabels(LevelLabels& outLabels) const = 0;
};

}  // namespace game

#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// What the services need of the level catalogue and the game result. The levels subsystem's
// LevelsManager and GameResult implement these when they bind themselves; until then the services
// depend on nothing more than this seam.

// The outcome of the last level (the game result's ResultType).
enum class GameResultType { None = 0, Victory = 1, GameOver = 2 };
// A level template's analytics labels.
enum class LevelDifficult { Easy = 0, Hard = 1 };
enum class LevelType { Normal = 0, Bonus = 1, Boss = 2 };

struct LevelLabels {
    LevelDifficult difficult = LevelDifficult::Easy;
    LevelType type = LevelType::Normal;
};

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

class IGameResult {
public:
    virtual ~IGameResult() = default;
    virtual GameResultType ResultType() const = 0;
};

const char* NameOf(LevelDifficult difficult);
const char* NameOf(LevelType type);

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::GameResultType> {
    static constexpr std::pair<game::GameResultType, const char*> values[] = {
        {game::GameResultType::None, "None"},
        {game::GameResultType::Victory, "Victory"},
        {game::GameResultType::GameOver, "GameOver"},
    };
};

}  // namespace engine

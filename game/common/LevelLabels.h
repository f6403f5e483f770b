/*
 * Declares a level's difficulty and type labels and the functions that name them.
 */
#pragma once

namespace game {

// A level template's analytics labels.
enum class LevelDifficulty { Easy = 0, Hard = 1 };
enum class LevelType { Normal = 0, Bonus = 1, Boss = 2 };

// Unless set, the labels read Easy and Normal.
struct LevelLabels {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    LevelType type = LevelType::Normal;
};

const char* NameOf(LevelDifficulty difficulty);
const char* NameOf(LevelType type);

}  // namespace game

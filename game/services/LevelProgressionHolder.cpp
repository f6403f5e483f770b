/*
 * Snapshots the level state into the records sent at the start and end of an attempt. StartGame
 * must run before FinishGame, which measures time from the start it noted; both build the shared
 * part through BuildStart.
 */
#include "game/services/LevelProgressionHolder.h"

#include <string>

#include "engine/core/Container.h"
#include "engine/core/Time.h"
#include "game/common/ILevelsManager.h"

namespace game {

void LevelProgressionHolder::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<ILevelsManager>();
}

float LevelProgressionHolder::Now() const {
    return _time != nullptr ? static_cast<float>(_time->GameTime()) : 0.0f;
}

game::StartLevelProgressionData LevelProgressionHolder::BuildStart() const {
    game::StartLevelProgressionData data;
    data.GameMode = "Classic";
    if (_levelsManager == nullptr) {
        data.LevelName = "Level_0";
        return data;
    }
    const ILevelsManager& levels = *_levelsManager;
    data.LevelNumber = levels.LevelNumber();
    data.LevelName = "Level_" + std::to_string(data.LevelNumber);
    data.TotalGamesPlayed = levels.TotalGamesPlayed();
    LevelLabels labels;
    if (levels.TryGetCurrentLevelLabels(labels)) {
        data.LevelDifficulty = NameOf(labels.difficulty);
        data.LevelType = NameOf(labels.type);
    }
    const int total = levels.TotalLevels();
    // Whole passes through the catalogue before this level: with 10 levels, level 10 gives 0 and
    // level 11 gives 1. The check keeps an empty catalogue from dividing by zero.
    data.LevelLoop = total > 0 ? (levels.Level() - 1) / total : 0;
    data.LevelRandom = levels.IsRandomLevel();
    return data;
}

void LevelProgressionHolder::StartGame() {
    _startGameTime = Now();
    if (_levelsManager != nullptr) {
        // Counted before the record is built, so TotalGamesPlayed includes this attempt.
        _levelsManager->IncrementTotalGamesPlayed();
    }
    StartLevelProgressionData = BuildStart();
}

void LevelProgressionHolder::FinishGame(LevelResult result, float progress) {
    // The game:: prefix is needed, as the class has a member of the same name.
    game::FinishLevelProgressionData data;
    static_cast<game::StartLevelProgressionData&>(data) = BuildStart();
    data.LevelResult = NameOf(result);
    data.Time = Now() - _startGameTime;
    data.Progress = progress;
    data.Continue = 0;
    FinishLevelProgressionData = std::move(data);
}

}  // namespace game

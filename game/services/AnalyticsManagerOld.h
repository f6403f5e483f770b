#pragma once

#include "game/services/AttemptsInfo.h"

namespace game {

class DataSaver;

// The attempts counter of an earlier analytics set-up, kept so stored "AttemptsData" stays readable and
// is updated the same way. Every write goes to the store at once.
class AnalyticsManagerOld {
public:
    static constexpr const char* AttemptsKey = "AttemptsData";

    // The stored record; a zero record when there is none or it cannot be read.
    static AttemptsInfo GetAttemptsInfo(const DataSaver& saver);
    static void SetAttemptsInfo(DataSaver& saver, const AttemptsInfo& info);
    // One more failed try that reached `goals` more goals.
    static void OnLose(DataSaver& saver, int goals);
    // The level is done: the counter starts again from zero.
    static void LevelComplete(DataSaver& saver, int level, int goalsToComplete);
    // Adds `seconds` to the stored completion time; a value that is not a number is ignored.
    static void SaveCompleteTime(DataSaver& saver, float seconds);
    static void ObstacleComplete() {}
    static void ObstacleFail() {}
};

}  // namespace game

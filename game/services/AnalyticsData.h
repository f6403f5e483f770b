#pragma once

#include <string>

namespace game {

enum class LevelResult { Win = 0, Lose = 1, Leave = 2 };
const char* NameOf(LevelResult result);

struct StartLevelProgressionData {
    int LevelNumber = 0;
    std::string LevelName;
    int TotalGamesPlayed = 0;
    std::string LevelDifficulty;
    std::string LevelType;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string GameMode;
};

struct FinishLevelProgressionData : StartLevelProgressionData {
    std::string LevelResult;
    float Time = 0.0f;
    float Progress = 0.0f;
    int Continue = 0;
};

enum class AdType { INTERSTITIAL = 0, REWARDED = 1 };
const char* NameOf(AdType type);

// One advert notification as analytics reports it. Connection is whether the device had a route to the
// internet when the record was made.
struct AdData {
    AdData(game::AdType type, std::string placement, std::string result);
    AdData(std::string adType, std::string placement, std::string result, bool connection)
        : AdType(std::move(adType)),
          Placement(std::move(placement)),
          Result(std::move(result)),
          Connection(connection) {}

    std::string AdType;
    std::string Placement;
    std::string Result;
    bool Connection = false;
};

}  // namespace game

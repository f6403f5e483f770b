#pragma once

#include "game/services/AnalyticsData.h"

namespace engine {
class Container;
class Time;
}  // namespace engine

namespace game {

class ILevelsManager;

// Builds the level records analytics reports when an attempt starts and ends. Made by the container;
// the services installer hands it the world's clock.
class LevelProgressionHolder {
public:
    void Inject(engine::Container& container);
    void SetClock(const engine::Time* time) { _time = time; }

    void StartGame();
    void FinishGame(LevelResult result, float progress);

    game::StartLevelProgressionData StartLevelProgressionData;
    game::FinishLevelProgressionData FinishLevelProgressionData;

private:
    game::StartLevelProgressionData BuildStart() const;
    float Now() const;

    ILevelsManager* _levelsManager = nullptr;
    const engine::Time* _time = nullptr;
    float _startGameTime = 0.0f;
};

}  // namespace game

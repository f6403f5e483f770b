/*
 * Supports tests of the game services with a fake that answers for both the level manager and the
 * game result, and with helpers that read back the analytics a service has sent. A test sets the
 * fake's public fields, runs the code under test, then takes the queued events as names with
 * parsed parameters and compares them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Container.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "engine/sdk/AnalyticsSink.h"
#include "game/common/IGameResult.h"
#include "game/common/ILevelsManager.h"
#include "support/WorldFixture.h"

namespace services_test {

// Level services with values a test sets directly.
class FakeLevels : public game::ILevelsManager, public game::IGameResult {
public:
    int level = 1;
    int levelNumber = 1;
    int totalLevels = 10;
    int totalGamesPlayed = 0;
    bool randomLevel = false;
    bool hasLevel = true;
    game::LevelLabels labels{game::LevelDifficulty::Hard, game::LevelType::Boss};
    game::GameResultType result = game::GameResultType::None;

    int Level() const override { return level; }
    int LevelNumber() const override { return levelNumber; }
    int TotalLevels() const override { return totalLevels; }
    int TotalGamesPlayed() const override { return totalGamesPlayed; }
    void IncrementTotalGamesPlayed() override { ++totalGamesPlayed; }
    bool IsRandomLevel() const override { return randomLevel; }
    // The labels are written even when hasLevel is false, so a caller that ignores the return
    // value still sees Hard and Boss here.
    bool TryGetCurrentLevelLabels(game::LevelLabels& out) const override {
        out = labels;
        return hasLevel;
    }
    game::GameResultType ResultType() const override { return result; }
};

struct SentEvent {
    std::string name;
    engine::AnalyticsParameters parameters;
};

// The events waiting in the world's analytics queue (no exporter is set, so all of them), oldest first.
inline std::vector<SentEvent> QueuedEvents(engine::World& world) {
    std::vector<SentEvent> out;
    for (const engine::QueuedEvent& event : world.Get<engine::AnalyticsSink>().Queue().Pending(1000)) {
        SentEvent sent{event.name, {}};
        // A failed parse fails the test and prints the JSON, but the event is still added, so
        // later events keep their positions.
        EXPECT_TRUE(engine::ParametersFromJson(event.parametersJson, sent.parameters))
            << event.parametersJson;
        out.push_back(std::move(sent));
    }
    return out;
}

// Keys keep the iteration order of the parameters, so comparing with a list checks order too.
inline std::vector<std::string> KeysOf(const engine::AnalyticsParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace services_test

#include "game/services/EventsAnalyticsProvider.h"

#include "engine/core/World.h"
#include "engine/sdk/AnalyticsSink.h"

namespace game {

engine::AnalyticsParameters EventsAnalyticsProvider::CreateStartLevelEventData(
    const StartLevelProgressionData& data) {
    return {
        {"level_number", data.LevelNumber},     {"level_name", data.LevelName},
        {"level_count", data.TotalGamesPlayed}, {"level_diff", data.LevelDifficulty},
        {"level_loop", data.LevelLoop},         {"level_random", data.LevelRandom},
        {"level_type", data.LevelType},         {"game_mode", data.GameMode},
    };
}

engine::AnalyticsParameters EventsAnalyticsProvider::CreateFinishLevelEventData(
    const FinishLevelProgressionData& data) {
    engine::AnalyticsParameters map = CreateStartLevelEventData(data);
    map.emplace_back("result", data.LevelResult);
    map.emplace_back("time", data.Time);
    map.emplace_back("progress", data.Progress);
    map.emplace_back("continue", data.Continue);
    return map;
}

engine::AnalyticsParameters EventsAnalyticsProvider::CreateAdsDataEventData(const AdData& data) {
    return {
        {"ad_type", data.AdType},
        {"placement", data.Placement},
        {"result", data.Result},
        {"connection", data.Connection},
    };
}

void EventsAnalyticsProvider::TrackStartLevelProgression(const StartLevelProgressionData& data) {
    SendEventWithData(CreateStartLevelEventData(data), LevelStartEvent);
}

void EventsAnalyticsProvider::TrackFinishLevelProgression(const FinishLevelProgressionData& data) {
    SendEventWithData(CreateFinishLevelEventData(data), LevelFinishEvent);
}

void EventsAnalyticsProvider::TrackAdsAvailable(const AdData& data) {
    SendEventWithData(CreateAdsDataEventData(data), VideoAdsAvailableEvent);
}

void EventsAnalyticsProvider::TrackAdsStarted(const AdData& data) {
    SendEventWithData(CreateAdsDataEventData(data), VideoAdsStartedEvent);
}

void EventsAnalyticsProvider::TrackAdsWatch(const AdData& data) {
    SendEventWithData(CreateAdsDataEventData(data), VideoAdsWatchEvent);
}

void EventsAnalyticsProvider::SendEventWithData(const engine::AnalyticsParameters& map,
                                                std::string_view name) {
    auto& sink = GetWorld().Get<engine::AnalyticsSink>();
    sink.ReportEvent(name, map);
    sink.Flush();
}

}  // namespace game

/*
 * Lays each record out as an ordered list of key and value pairs and reports it to the world's
 * analytics sink under a fixed event name. The Track methods fill one shared list and pass it to
 * SendEventWithData, which reports at once but flushes only while no hold is on. The Create
 * methods build the same lists as fresh values and send nothing.
 */
#include "game/services/EventsAnalyticsProvider.h"

#include "engine/core/World.h"
#include "engine/sdk/AnalyticsSink.h"

namespace game {

void EventsAnalyticsProvider::FillStartLevelEventData(const StartLevelProgressionData& data,
                                                      engine::AnalyticsParameters& out) {
    // Drops the previous event's pairs, since the Track methods reuse one list from event to
    // event.
    out.clear();
    out.emplace_back("level_number", data.LevelNumber);
    out.emplace_back("level_name", data.LevelName);
    out.emplace_back("level_count", data.TotalGamesPlayed);
    out.emplace_back("level_diff", data.LevelDifficulty);
    out.emplace_back("level_loop", data.LevelLoop);
    out.emplace_back("level_random", data.LevelRandom);
    out.emplace_back("level_type", data.LevelType);
    out.emplace_back("game_mode", data.GameMode);
}

void EventsAnalyticsProvider::FillFinishLevelEventData(const FinishLevelProgressionData& data,
                                                       engine::AnalyticsParameters& out) {
    // Has to come first, because it empties the list; the four finish pairs then follow the eight
    // start pairs, twelve in all.
    FillStartLevelEventData(data, out);
    out.emplace_back("result", data.LevelResult);
    out.emplace_back("time", data.Time);
    out.emplace_back("progress", data.Progress);
    out.emplace_back("continue", data.Continue);
}

void EventsAnalyticsProvider::FillAdsDataEventData(const AdData& data, engine::AnalyticsParameters& out) {
    out.clear();
    out.emplace_back("ad_type", data.AdType);
    out.emplace_back("placement", data.Placement);
    out.emplace_back("result", data.Result);
    out.emplace_back("connection", data.Connection);
}

// For callers that want a list of their own; being static, it leaves _parameters untouched.
engine::AnalyticsParameters EventsAnalyticsProvider::CreateStartLevelEventData(
    const StartLevelProgressionData& data) {
    engine::AnalyticsParameters map;
    FillStartLevelEventData(data, map);
    return map;
}

engine::AnalyticsParameters EventsAnalyticsProvider::CreateFinishLevelEventData(
    const FinishLevelProgressionData& data) {
    engine::AnalyticsParameters map;
    FillFinishLevelEventData(data, map);
    return map;
}

engine::AnalyticsParameters EventsAnalyticsProvider::CreateAdsDataEventData(const AdData& data) {
    engine::AnalyticsParameters map;
    FillAdsDataEventData(data, map);
    return map;
}

// The parameters are laid out in a list the provider keeps: short texts fit their strings, so an event
// in play is queued without the heap once the list has grown.
void EventsAnalyticsProvider::TrackStartLevelProgression(const StartLevelProgressionData& data) {
    FillStartLevelEventData(data, _parameters);
    SendEventWithData(_parameters, LevelStartEvent);
}

void EventsAnalyticsProvider::TrackFinishLevelProgression(const FinishLevelProgressionData& data) {
    FillFinishLevelEventData(data, _parameters);
    SendEventWithData(_parameters, LevelFinishEvent);
}

void EventsAnalyticsProvider::TrackAdsAvailable(const AdData& data) {
    FillAdsDataEventData(data, _parameters);
    SendEventWithData(_parameters, VideoAdsAvailableEvent);
}

void EventsAnalyticsProvider::TrackAdsStarted(const AdData& data) {
    FillAdsDataEventData(data, _parameters);
    SendEventWithData(_parameters, VideoAdsStartedEvent);
}

void EventsAnalyticsProvider::TrackAdsWatch(const AdData& data) {
    FillAdsDataEventData(data, _parameters);
    SendEventWithData(_parameters, VideoAdsWatchEvent);
}

void EventsAnalyticsProvider::SendEventWithData(const engine::AnalyticsParameters& map,
                                                std::string_view name) {
    auto& sink = GetWorld().Get<engine::AnalyticsSink>();
    sink.ReportEvent(name, map);
    // The event has already been handed to the sink by now, so a hold delays only the flush.
    // Without a hold each event is followed by its own flush.
    if (!_exportHeld) {
        sink.Flush();
    }
}

void EventsAnalyticsProvider::ReleaseExport() {
    // Ending a hold that is not on does nothing, so callers may release without checking, as the
    // manager does before each level start.
    if (!_exportHeld) {
        return;
    }
    // Lowered first, so events from here on flush for themselves again.
    _exportHeld = false;
    GetWorld().Get<engine::AnalyticsSink>().Flush();
}

}  // namespace game

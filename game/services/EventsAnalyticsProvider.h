#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "game/services/AnalyticsData.h"

namespace game {

// Turns the analytics records into named events with parameter maps and hands them to the analytics
// sink, which is asked to send at once, except while the export is held: a level in play queues its
// events (durably, as always) and they go out when the hold ends, so play frames never export.
class EventsAnalyticsProvider : public engine::Component {
public:
    static constexpr const char* TypeName = "EventsAnalyticsProvider";

    // These names go to the sink unchanged, so renaming one changes what is reported.
    static constexpr const char* LevelStartEvent = "level_start";
    static constexpr const char* LevelFinishEvent = "level_finish";
    static constexpr const char* VideoAdsAvailableEvent = "video_ads_available";
    static constexpr const char* VideoAdsStartedEvent = "video_ads_started";
    static constexpr const char* VideoAdsWatchEvent = "video_ads_watch";

    void TrackStartLevelProgression(const StartLevelProgressionData& data);
    void TrackFinishLevelProgression(const FinishLevelProgressionData& data);
    void TrackAdsAvailable(const AdData& data);
    void TrackAdsStarted(const AdData& data);
    void TrackAdsWatch(const AdData& data);

    void SendEventWithData(const engine::AnalyticsParameters& map, std::string_view name);

    // While held, events wait in the queue; ending the hold exports what waits.
    void HoldExport() { _exportHeld = true; }
    void ReleaseExport();
    bool ExportHeld() const { return _exportHeld; }

    static engine::AnalyticsParameters CreateStartLevelEventData(const StartLevelProgressionData& data);
    static engine::AnalyticsParameters CreateFinishLevelEventData(const FinishLevelProgressionData& data);
    static engine::AnalyticsParameters CreateAdsDataEventData(const AdData& data);
    // The same into `out` (emptied first), whose storage is kept.
    static void FillStartLevelEventData(const StartLevelProgressionData& data,
                                        engine::AnalyticsParameters& out);
    static void FillFinishLevelEventData(const FinishLevelProgressionData& data,
                                         engine::AnalyticsParameters& out);
    static void FillAdsDataEventData(const AdData& data, engine::AnalyticsParameters& out);

private:
    bool _exportHeld = false;
    engine::AnalyticsParameters _parameters;  // the event being sent
};

}  // namespace game
